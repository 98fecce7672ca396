#pragma once
// A text asset as an engine object, for components that hold one (a score table, a font dump).
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

class TextAsset : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

    // The text resource at a path without extension (see engine/app/Resources.h), named after the path's
    // last part; none when missing.
    static Ref<TextAsset> Load(std::string_view path);

    ENGINE_DECLARE_FIELDS(TextAsset)

private:
    std::string text_;
};

} // namespace Engine
