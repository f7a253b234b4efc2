// The places of the texts that depend on their length.
#include "session/ScreenTexts.h"

#include "shared/Text.h"

namespace ehoardy::session::texts {

int messageColumn(int length) {
    return static_cast<int>(roundHalfEven((48.0 - length) / 2.0 + 32.0));
}

int playerNameColumn(int length) {
    return static_cast<int>(roundHalfEven((34.0 - static_cast<double>(length)) / 2.0));
}

int calendarTitleColumn(int length) {
    return 34 + (22 - length) / 2;
}

TextAt calendarMark(int day, bool played) {
    return {8 + 2 * ((day - 1) / 7), 48 + 3 * ((day - 1) % 7), played ? "X" : "O"};
}

int championNameColumn(int length) {
    return static_cast<int>(roundHalfEven((80.0 - static_cast<double>(length)) / 2.0 + 1.0));
}

}  // namespace ehoardy::session::texts
