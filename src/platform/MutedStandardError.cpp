/*
 * Points the standard error descriptor at /dev/null and later restores it from a duplicate. If no
 * duplicate can be made, standard error is left alone.
 */
#include "platform/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

MutedStandardError::MutedStandardError() : saved_(dup(STDERR_FILENO))
{
    if (saved_ < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStandardError::~MutedStandardError()
{
    if (saved_ < 0)
        return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

} // namespace platform
