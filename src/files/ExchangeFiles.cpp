// The exchange's places and shared steps.
#include "files/ExchangeFiles.h"

#include <cstdio>

#include "platform/SystemLog.h"
#include "rules/LeagueFile.h"

namespace ehoardy::files {

namespace {

constexpr const char* logName = "ehoerror.log";

}  // namespace

std::string addressFileName(const rules::FtnAddress& address) {
    std::string name = std::to_string(address.zone) + "-" + std::to_string(address.net) + "-" +
                       std::to_string(address.node);
    if (address.point != 0) name += "-" + std::to_string(address.point);
    return name;
}

std::string monthFolderOf(const rules::YearMonth& month) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d-%02d", month.year % 10000, month.month % 100);
    return std::string(exchange_files::months) + "/" + name;
}

std::string finalTableOf(const rules::YearMonth& month) {
    return monthFolderOf(month) + ".hlg";
}

rules::CalendarDate calendarDateOf(const platform::ClockReading& now) {
    return {now.year, now.month, now.day};
}

void keep(Folder folder, Section section, const std::string& name, std::string_view bytes) {
    folder.guarded(section, [&] { folder.files.replace(name, bytes); });
}

std::string signedFile(const std::string& body, const platform::SigningSeed& key) {
    platform::Signature signature = key.sign(body);
    return body + std::string(signature.begin(), signature.end());
}

std::string keptOrRenewed(Folder folder, const std::string& path, const std::string& body,
                          const platform::SigningSeed& key) {
    auto kept = readIfPresent(folder, Section::ownFile, path);
    if (kept && rules::sameStandings(body, *kept)) return *kept;
    uint32_t sequence = (kept ? rules::sequenceOf(*kept) : 0) + 1;
    std::string bytes = signedFile(rules::withSequence(body, sequence), key);
    keep(folder, Section::ownFile, path, bytes);
    return bytes;
}

void recordInLog(Folder folder, Section section, const platform::ClockReading& now,
                 const std::vector<std::string>& lines) {
    std::string record = now.date() + " " + now.timeOfDay() + "\r\n";
    for (const std::string& line : lines)
        record += line + "\r\n";
    record += std::string(40, '-') + "\r\n";
    // As every record of the log, also to the system's log: it reaches the sysop even where
    // the log file cannot be written.
    platform::reportRecord(record, platform::RecordKind::notice);
    folder.guarded(section, [&] {
        platform::File log = folder.files.append(logName, platform::Links::refuse);
        log.write(record);
    });
}

}  // namespace ehoardy::files
