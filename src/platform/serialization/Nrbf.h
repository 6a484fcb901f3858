#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/serialization/StoredValue.h"

// The binary format of the save files, [MS-NRBF]: one stream holds one value.
namespace Nrbf {

// Throws a StoredDataError for a stream that is damaged, cut short, circular, or that would unfold to more than its own
// length warrants. With `onlyTypes`, also for one that holds a record of any other class than those and the
// collections.
StoredValue Read(std::string_view bytes, std::span<const std::string_view> onlyTypes = {});

// The root is a record, an array or a text.
std::string Write(const StoredValue& root);

}  // namespace Nrbf
