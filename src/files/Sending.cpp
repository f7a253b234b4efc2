// Listing files in the outbound.
#include "files/Sending.h"

#include "files/ExchangeFiles.h"
#include "rules/FlowFile.h"

namespace ehoardy::files {

rules::ListedSequences readListed(Folder folder) {
    auto text = readIfPresent(folder, Section::sending, exchange_files::listed);
    return text ? rules::parseListedSequences(*text) : rules::ListedSequences{};
}

Sent sendFile(Folder folder, const rules::LeagueConfig& config, const rules::FtnAddress& to,
              const std::string& name, std::string_view bytes, uint32_t sequence,
              rules::ListedSequences& listed) {
    auto before = listed.find(to);
    if (before != listed.end() && before->second >= sequence) return Sent::listedBefore;

    std::string spool = std::string(exchange_files::spool) + "/" + addressFileName(to);
    folder.guarded(Section::sending, [&] { folder.files.makeFolders(spool); });
    std::string spoolFile = spool + "/" + name;
    keep(folder, Section::sending, spoolFile, bytes);

    // The mailer reads the flow file's paths from its own folder: they are absolute.
    const std::string listedPath = platform::Files::currentFolder() + "/" + spoolFile;
    rules::OutboundPlace place =
        rules::outboundPlace(config.outbound, config.address.zone, to, config.flavour);
    bool mailerBusy = folder.guarded(Section::sending, [&] {
        // This zone's outbound is binkd's, set up with it; another zone's and a point's
        // folders are made as binkd makes them.
        if (to.zone != config.address.zone) folder.files.makeFolders(place.zoneFolder);
        if (!place.pointFolder.empty()) folder.files.makeFolders(place.pointFolder);
        platform::BusyFlag flag = folder.files.takeBusyFlag(place.busyFlag, busyFlagWaitSeconds);
        if (!flag.held()) return true;
        std::string flow;
        if (platform::Files::nameTaken(place.flowFile))
            flow = folder.files.openRead(place.flowFile, platform::Links::refuse).readWhole();
        std::string addition = rules::flowAddition(flow, listedPath);
        if (!addition.empty())
            folder.files.append(place.flowFile, platform::Links::refuse).write(addition);
        folder.files.releaseBusyFlag(flag);
        return false;
    });
    if (mailerBusy) return Sent::mailerBusy;

    listed[to] = sequence;
    keep(folder, Section::sending, exchange_files::listed, rules::listedSequencesText(listed));
    return Sent::listed;
}

}  // namespace ehoardy::files
