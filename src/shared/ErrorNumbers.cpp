// The error log's texts of the error numbers.
#include "shared/ErrorNumbers.h"

namespace ehoardy::error_number {

std::string_view errorText(int errorNumber) {
    switch (errorNumber) {
        case 5:
            return "Illegal function call";
        case 7:
            return "Out of memory";
        case 9:
            return "Subscript out of range";
        case 11:
            return "Division by zero";
        case 14:
            return "Out of string space";
        case 24:
            return "Device timeout";
        case 25:
            return "Device fault";
        case 52:
            return "Bad file name or number";
        case 53:
            return "File not found";
        case 55:
            return "File already open";
        case 57:
            return "Device I/O error";
        case 61:
            return "Disk full";
        case 62:
            return "Input past end of file";
        case 64:
            return "Bad file name";
        case 67:
            return "Too many files";
        case 68:
            return "Device unavailable";
        case 69:
            return "Communication buffer overflow";
        case 70:
            return "Permission denied";
        case 71:
            return "Disk not ready";
        case 72:
            return "Disk media bad";
        case 75:
            return "Path/File access";
        case 76:
            return "Path not found";
        default:
            return "Untrapped";
    }
}

}  // namespace ehoardy::error_number
