/*
 * Frees the upload body once; clear() alone would keep its memory.
 */
#include "engine/web/UploadHandler.h"

namespace Engine {

void UploadHandler::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    data_.clear();
    data_.shrink_to_fit();
}

} // namespace Engine
