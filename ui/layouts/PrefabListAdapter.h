#pragma once
#include <vector>

#include "ui/layouts/BaseAdapter.h"

namespace ZEV::Layouts {

// One element per template, each its own type: what a layout shows of its mock elements at design time.
class PrefabListAdapter : public BaseAdapter {
public:
    // ArgumentException "PrefabListAdapter doesn't support null as prefab" for a none among them.
    explicit PrefabListAdapter(std::vector<ElementRef> prefabs = {});

    int Count() const override;
    int GetType(int position) const override;
    ElementRef GetPrefabForType(int type) const override;

    const std::vector<ElementRef> prefabs;

private:
    static std::vector<ElementRef> Checked(std::vector<ElementRef> prefabs);
};

} // namespace ZEV::Layouts
