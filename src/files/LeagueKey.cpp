// The signing key's file.
#include "files/LeagueKey.h"

#include "rules/ExchangeRecords.h"

namespace ehoardy::files {

namespace {

// Wiped when it goes, as the key's bytes are.
struct SecretText {
    // Holds the file's text for as long as it is needed, so that every way out of the scope, an
    // early return included, passes through the wiping destructor.
    std::string text;
    ~SecretText() {
        // The string dies right after this loop, and plain stores into it could be dropped as
        // dead; stores through a volatile pointer are kept.
        volatile char* bytes = text.data();
        for (size_t i = 0; i < text.size(); ++i)
            bytes[i] = 0;
    }
};

}  // namespace

KeyRead readKey(Folder folder) {
    return folder.guarded(Section::leagueKey, [&]() -> KeyRead {
        if (!platform::Files::nameTaken(leagueKeyName))
            return {std::nullopt, std::string(leagueKeyName) +
                                      " is missing: make this board's key with hoardy-league key"};
        platform::File file = folder.files.openRead(leagueKeyName, platform::Links::refuse);
        // Asked of the file already open, so that the answer is about the very file read below,
        // and before any of its bytes are taken in.
        if (file.othersMayReach())
            return {std::nullopt, std::string(leagueKeyName) +
                                      " may be read by others than its owner: chmod 600 " +
                                      leagueKeyName};
        SecretText text{file.readWhole()};
        auto seed = rules::keySeedOf(text.text);
        if (!seed)
            return {std::nullopt, std::string(leagueKeyName) + " is not a key of this program"};
        KeyRead read{platform::SigningSeed::of(*seed), {}};
        // The seed is in `read` by now; this clears the parsed copy, which `SecretText` does not
        // cover.
        seed->fill(0);
        return read;
    });
}

KeyRead makeOrReadKey(Folder folder) {
    if (!platform::Files::nameTaken(leagueKeyName)) {
        platform::SigningSeed fresh = platform::SigningSeed::fresh();
        SecretText text{rules::keyFileText(fresh.seed())};
        // False when another run made one first: that one is read below.
        folder.guarded(Section::leagueKey,
                       [&] { return folder.files.createPrivate(leagueKeyName, text.text); });
    }
    // Whoever made the file, the key handed out is the one on disk, under the same checks.
    return readKey(folder);
}

}  // namespace ehoardy::files
