/*
 * Loads the engine's picture into a temporary canvas and cuts both boxes from it, stopping at the
 * first failure and answering its status.
 */
#include "engine/widgets/box_pictures.h"

#include "engine/engine.h"
#include "engine/engine_sheet.h"

namespace engine {

Status BoxPictures::load(Engine& engine)
{
    Canvas picture(engine);
    Status status = picture.loadPcx(kEnginePicture);
    if (status == Status::Ok)
        status = empty.cutFromCanvas(picture, sheet::kEmptyBox);
    if (status == Status::Ok)
        status = ticked.cutFromCanvas(picture, sheet::kTickedBox);
    return status;
}

} // namespace engine
