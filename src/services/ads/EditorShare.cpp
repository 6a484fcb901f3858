/*
 * Opens the mock share sheet and publishes its content through the data provider. Share builds the
 * content, and SetData stores it before raising the change event, so listeners read the new data.
 */
#include "services/ads/EditorShare.h"

#include "foundation/storage/FileUtils.h"
#include "platform/input/Input.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/render/Texture.h"

// Only the listed members can be looked up by name; texture is left out, as it merely owns what
// image points to.
const TypeInfo& EditorShare::ShareContent::Type() {
    static const TypeInfo type(typeid(ShareContent), {MemberInfo::Field("message", &ShareContent::message),
                                                      MemberInfo::Field("image", &ShareContent::image)});
    return type;
}

void EditorShare::Share(const std::string& message, const std::filesystem::path& imagePath) {
    Owner().SetActive(true);
    Input::Capture(Owner());

    ShareContent content;
    content.message = message;
    content.texture = FileUtils::FileToTexture(imagePath);
    // The sprite belongs to the texture. Moving the content moves the shared pointer but not the
    // texture itself, so this address stays valid.
    if (content.texture) content.image = &content.texture->AsSprite();
    SetData(std::move(content));
}

void EditorShare::SetData(ShareContent content) {
    data = std::move(content);
    OnDataChangedEvent(*this, GetData());
}
