/*
 * Feeds the whole file to mpg123, counts its frames and compares the count with the length that
 * mpg123 reports.
 */
#include "platform/Mp3Check.h"

#include "platform/AssetFolder.h"
#include "platform/Sdl.h"

#include <mpg123.h>

namespace platform {

void requireWholeMp3(const std::string& bytes)
{
    const Owned<mpg123_handle, mpg123_delete> reader(mpg123_new(nullptr, nullptr));
    mpg123_param(reader.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
    mpg123_param(reader.get(), MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    mpg123_open_feed(reader.get());
    mpg123_feed(reader.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());

    // Walks from frame to frame without decoding any.
    off_t frames = 0;
    int status = MPG123_OK;
    while ((status = mpg123_framebyframe_next(reader.get())) == MPG123_OK || status == MPG123_NEW_FORMAT)
        ++frames;

    // Asking for more input is the proper end here, as all the bytes were fed at once. Any other
    // status means the walk broke off inside them.
    if (status != MPG123_NEED_MORE || frames == 0)
        throw BadFile("it is not an MP3 stream");
    if (frames < mpg123_framelength(reader.get()))
        throw BadFile("it is cut short");
}

} // namespace platform
