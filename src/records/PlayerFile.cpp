// Opening the player file and counting its records.
#include "records/PlayerFile.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "records/PlayerRecord.h"
#include "shared/Text.h"

namespace ehoardy::records {

platform::File openPlayerFile(control::Run& run) {
    return control::guarded(run, 310, [&] {
        platform::File file = run.files.openRecords(playerFileName);
        double records = static_cast<double>(file.length()) / PlayerRecord::bytes;
        run.playerCount = roundHalfEven16(records);
        return file;
    });
}

}  // namespace ehoardy::records
