#include "platform/ui/CommandPictures.h"

namespace {

CommandPictureSource& Source()
{
    static CommandPictureSource source;
    return source;
}

} // namespace

void SetCommandPictureSource(CommandPictureSource source)
{
    Source() = std::move(source);
}

bool FindCommandPicture(UINT id, CommandPicture& picture)
{
    picture = CommandPicture();
    return Source() && Source()(id, picture);
}
