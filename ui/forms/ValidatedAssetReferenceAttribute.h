#pragma once

namespace ZEV::Forms {

// Marks an asset reference field for validation by editor tools; carries no data.
struct ValidatedAssetReferenceAttribute {};

} // namespace ZEV::Forms
