// Renaming and removing a player in the player file.
#include "files/PlayerFileEdits.h"

#include <optional>

#include "files/LeagueLock.h"
#include "files/PlayerFile.h"
#include "files/WholeFile.h"
#include "rules/PlayerFileEdits.h"
#include "rules/PlayerRecord.h"

namespace ehoardy::files {

namespace {

using Outcome = PlayerEdit::Outcome;

// Runs `change` on the player file's bytes under the league's lock; the bytes it gives back
// replace the file, none leave it as it was.
template <class Change>
PlayerEdit editPlayerFile(Folder folder, Change&& change) {
    StepReplacement replacement;
    PlayerEdit made;
    return underLeagueLock(folder, Section::playerFileEdit, [&] {
        std::string bytes =
            readIfPresent(folder, Section::playerFileEdit, playerFileName).value_or("");
        if (replacement.madeBefore(folder, playerFileName, bytes, Section::playerFileEdit))
            return made;
        PlayerEdit edit;
        std::optional<std::string> changed = change(bytes, edit);
        if (changed) {
            made = edit;
            replacement.replace(folder, playerFileName, std::move(*changed),
                                Section::playerFileEdit);
        }
        return edit;
    });
}

}  // namespace

PlayerEdit renamePlayer(Folder folder, std::string_view oldName, std::string_view newName) {
    return editPlayerFile(folder, [&](const std::string& bytes, PlayerEdit& edit) {
        auto refuse = [&](Outcome why) {
            edit.outcome = why;
            return std::optional<std::string>();
        };
        edit.before = std::string(oldName);
        edit.after = rules::leagueNameOf(newName);
        int index = rules::findPlayer(bytes, oldName);
        if (index < 0) return refuse(Outcome::notFound);
        edit.before = rules::nameOfRecord(bytes, index);
        edit.recordNumber = index + 1;
        if (edit.after.empty()) return refuse(Outcome::emptyName);
        if (rules::findNamed(bytes, edit.after) >= 0) return refuse(Outcome::nameTaken);
        return std::optional<std::string>(rules::withRecordRenamed(bytes, index, edit.after));
    });
}

PlayerEdit removePlayer(Folder folder, std::string_view name) {
    return editPlayerFile(folder, [&](const std::string& bytes, PlayerEdit& edit) {
        edit.before = std::string(name);
        int index = rules::findPlayer(bytes, name);
        if (index < 0) {
            edit.outcome = Outcome::notFound;
            return std::optional<std::string>();
        }
        edit.before = rules::nameOfRecord(bytes, index);
        edit.recordNumber = index + 1;
        return std::optional<std::string>(rules::withoutRecord(bytes, index));
    });
}

PlayerEdit removeRecord(Folder folder, int recordNumber) {
    return editPlayerFile(folder, [&](const std::string& bytes, PlayerEdit& edit) {
        edit.recordNumber = recordNumber;
        int records = static_cast<int>(bytes.size() / rules::PlayerRecord::bytes);
        if (recordNumber < 1 || recordNumber > records) {
            edit.outcome = Outcome::notFound;
            return std::optional<std::string>();
        }
        edit.before = rules::nameOfRecord(bytes, recordNumber - 1);
        return std::optional<std::string>(rules::withoutRecord(bytes, recordNumber - 1));
    });
}

}  // namespace ehoardy::files
