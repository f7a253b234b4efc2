// Changing a line of the configuration.
#include "files/ConfigSettings.h"

#include "files/ConfigFile.h"
#include "files/LeagueLock.h"
#include "files/WholeFile.h"
#include "rules/Config.h"
#include "shared/Text.h"

namespace ehoardy::files {

SettingChange setConfigLine(Folder folder, size_t line, const std::string& text) {
    StepReplacement replacement;
    SettingChange made;
    return underLeagueLock(folder, Section::configurationEdit, [&] {
        SettingChange change;
        auto bytes = readIfPresent(folder, Section::configurationEdit, configFileName);
        if (!bytes) {
            change.outcome = SettingChange::Outcome::missing;
            return change;
        }
        if (replacement.madeBefore(folder, configFileName, *bytes, Section::configurationEdit))
            return made;
        auto lines = textLines(*bytes);
        if (line <= lines.size()) change.before = std::string(lines[line - 1]);
        auto changed = rules::withConfigLine(*bytes, line, text);
        if (!changed) {
            change.outcome = SettingChange::Outcome::tooFewLines;
        } else if (*changed == *bytes) {
            change.outcome = SettingChange::Outcome::unchanged;
        } else {
            made = change;
            replacement.replace(folder, configFileName, std::move(*changed),
                                Section::configurationEdit);
        }
        return change;
    });
}

}  // namespace ehoardy::files
