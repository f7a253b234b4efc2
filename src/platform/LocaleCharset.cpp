// Reading the locale's character set.
#include "platform/LocaleCharset.h"

#include <langinfo.h>

#include <clocale>

namespace ehoardy::platform {

std::string localeCharacterSet() {
    std::string name;
    if (const char* previous = std::setlocale(LC_CTYPE, nullptr)) {
        std::string kept = previous;
        if (std::setlocale(LC_CTYPE, "") != nullptr) name = nl_langinfo(CODESET);
        std::setlocale(LC_CTYPE, kept.c_str());
    }
    return name;
}

}  // namespace ehoardy::platform
