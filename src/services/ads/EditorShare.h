#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/binding/IDataProvider.h"
#include "platform/objects/Component.h"
#include "platform/reflection/Reflected.h"

class Texture;
struct Sprite;

// The mock of the device's share sheet. A DataBinder shows what it was given.
class EditorShare : public Component, public IDataProvider {
public:
    struct ShareContent final : Reflected {
        static const TypeInfo& Type();
        const TypeInfo& GetType() const override { return Type(); }

        std::string message;
        const Sprite* image = nullptr;           // none when the file is missing
        std::shared_ptr<const Texture> texture;  // keeps the image alive
    };

    void Share(const std::string& message, const std::filesystem::path& imagePath);
    void Close() const { Owner().SetActive(false); }

    void SetData(ShareContent content);
    Reflected* GetData() override { return data ? &*data : nullptr; }
    const TypeInfo& GetDataType() const override { return ShareContent::Type(); }

private:
    std::optional<ShareContent> data;
};
