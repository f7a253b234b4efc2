// How the system's errno values map onto the error numbers of the error trap.
#include "platform/Failure.h"

#include <cerrno>

namespace ehoardy::platform {

int errorNumberForErrno(int err) {
    using namespace error_number;
    switch (err) {
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
            return pathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case EAGAIN:
        case EBUSY:
        case ETXTBSY:
            return permissionDenied;
        case EMFILE:
        case ENFILE:
            return tooManyFiles;
        case EIO:
            return deviceIoError;
        case EISDIR:
        case ELOOP:
            return pathFileAccess;
        case ENAMETOOLONG:
        case EINVAL:
            return badFileName;
        case ENXIO:
        case ENODEV:
            return deviceUnavailable;
        case ENOMEDIUM:
            return diskNotReady;
        case ENOMEM:
            return outOfMemory;
        case ETIMEDOUT:
            return deviceTimeout;
        case EBADF:
            return badFileNameOrNumber;
        default:
            return deviceFault;
    }
}

}  // namespace ehoardy::platform
