// A queued rebuild lays out only what changed; these compare it with laying the whole root out, on
// random trees of groups, elements, fitters and texts that take random changes frame after frame.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/ui/Font.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

using namespace Engine;

namespace {

// A paragraph that wraps: its preferred height follows the width it was given.
class WrappingBlock : public UIBehaviour, public ILayoutElement {
public:
    void SetCharacters(int value) {
        if (characters_ == value) return;
        characters_ = value;
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 12; }
    float preferredWidth() const override { return 6.0f * static_cast<float>(characters_); }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 10; }
    float preferredHeight() const override {
        float width = std::max(rectTransform()->rect().width(), 12.0f);
        return 10 * std::ceil(6.0f * static_cast<float>(characters_) / width);
    }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

private:
    int characters_ = 10;
};

// A horizontal group that tells how many rects its tracker holds.
class CountingRow : public HorizontalLayoutGroup {
public:
    std::size_t tracked() const { return tracker_.count(); }
};

enum class Kind { Vertical, Horizontal, Grid, Element, Text, Wrap, Cell };

// One node of a tree: what it is, and its components (those it has).
struct Node {
    Kind kind;
    Ref<RectTransform> rect;
    Ref<HorizontalOrVerticalLayoutGroup> line;
    Ref<GridLayoutGroup> grid;
    Ref<LayoutElement> element;
    Ref<ContentSizeFitter> fitter;
    Ref<PlainText> text;
    Ref<WrappingBlock> wrap;
};

// A random tree, built twice from the same draws so the two copies match node for node.
class RandomTree {
public:
    RandomTree(unsigned seed, const Ref<Font>& font, const std::string& prefix) : font_(font), prefix_(prefix) {
        std::mt19937 rng(seed);
        Build(rng, {}, 0);
    }
    std::vector<Node> nodes;

private:
    static int Pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    static float Size(std::mt19937& rng) { return static_cast<float>(Pick(rng, 4) == 0 ? -1 : 5 * Pick(rng, 20)); }

    void Build(std::mt19937& rng, const Ref<Transform>& parent, int depth) {
        Kind kind = depth == 0 ? static_cast<Kind>(Pick(rng, 3))
                               : static_cast<Kind>(Pick(rng, depth >= 3 ? 4 : 7) + (depth >= 3 ? 3 : 0));
        auto object = SceneObject::CreateUI(prefix_ + std::to_string(nodes.size()), parent);
        Node node{kind, object->rectTransform(), {}, {}, {}, {}, {}, {}};
        node.rect->SetSizeDelta({static_cast<float>(20 + 10 * Pick(rng, 30)), static_cast<float>(20 + 10 * Pick(rng, 30))});
        switch (kind) {
        case Kind::Vertical: node.line = object->AddComponent<VerticalLayoutGroup>(); break;
        case Kind::Horizontal: node.line = object->AddComponent<HorizontalLayoutGroup>(); break;
        case Kind::Grid: node.grid = object->AddComponent<GridLayoutGroup>(); break;
        case Kind::Element: node.element = object->AddComponent<LayoutElement>(); break;
        case Kind::Text:
            node.text = object->AddComponent<PlainText>();
            node.text->SetFont(font_);
            node.text->SetText(std::string(static_cast<std::size_t>(1 + Pick(rng, 12)), 'w'));
            break;
        case Kind::Wrap: node.wrap = object->AddComponent<WrappingBlock>(); break;
        case Kind::Cell: node.element = object->AddComponent<LayoutElement>(); break;
        }
        const bool group = kind == Kind::Vertical || kind == Kind::Horizontal || kind == Kind::Grid;
        if (group && depth > 0 && Pick(rng, 4) == 0) node.fitter = object->AddComponent<ContentSizeFitter>();
        if (group && depth > 0 && Pick(rng, 4) == 0) node.element = object->AddComponent<LayoutElement>();
        nodes.push_back(node);
        if (group) {
            const int children = 1 + Pick(rng, depth == 0 ? 6 : 4);
            for (int i = 0; i < children; ++i) Build(rng, object->transform(), depth + 1);
        } else if (kind == Kind::Cell) {
            // A paragraph stretched over the cell: the cell's width reaches it through its anchors.
            auto inner = SceneObject::CreateUI(prefix_ + std::to_string(nodes.size()), object->transform());
            Node paragraph{Kind::Wrap, inner->rectTransform(), {}, {}, {}, {}, {}, {}};
            paragraph.rect->SetAnchorMin(Vector2::zero());
            paragraph.rect->SetAnchorMax(Vector2::one());
            paragraph.rect->SetSizeDelta(Vector2::zero());
            paragraph.wrap = inner->AddComponent<WrappingBlock>();
            nodes.push_back(paragraph);
        }
    }

    Ref<Font> font_;
    std::string prefix_;
};

// Applies one random change, drawn from rng, to node `index` of a tree (the same draws give the same
// change on the other copy).
void Change(std::vector<Node>& nodes, std::size_t index, std::mt19937& rng) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto size = [&] { return static_cast<float>(pick(4) == 0 ? -1 : 5 * pick(20)); };
    Node& node = nodes[index];
    const int what = pick(6);
    if (what == 0 && index > 0) {
        node.rect->owner()->SetActive(!node.rect->owner()->activeSelf());
        return;
    }
    if (what == 1 && index > 0 && node.rect->parent()->childCount() > 1) {
        node.rect->SetSiblingIndex(pick(node.rect->parent()->childCount()));
        return;
    }
    if (what == 2 && node.fitter) {
        auto mode = [&] { return static_cast<ContentSizeFitter::FitMode>(pick(3)); };
        node.fitter->SetHorizontalFit(mode());
        node.fitter->SetVerticalFit(mode());
        return;
    }
    if (what == 3 && node.element) {
        switch (pick(8)) {
        case 0: node.element->SetMinWidth(size()); break;
        case 1: node.element->SetMinHeight(size()); break;
        case 2: node.element->SetPreferredWidth(size()); break;
        case 3: node.element->SetPreferredHeight(size()); break;
        case 4: node.element->SetFlexibleWidth(static_cast<float>(pick(3)) - 1); break;
        case 5: node.element->SetFlexibleHeight(static_cast<float>(pick(3)) - 1); break;
        case 6: node.element->SetLayoutPriority(pick(3)); break;
        default: node.element->SetIgnoreLayout(pick(4) == 0); break;
        }
        return;
    }
    if (node.line) {
        switch (pick(9)) {
        case 0: node.line->SetSpacing(static_cast<float>(pick(4) * 3)); break;
        case 1: node.line->SetPadding({pick(6), pick(6), pick(6), pick(6)}); break;
        case 2: node.line->SetChildControlWidth(pick(2) == 0); break;
        case 3: node.line->SetChildControlHeight(pick(2) == 0); break;
        case 4: node.line->SetChildForceExpandWidth(pick(2) == 0); break;
        case 5: node.line->SetChildForceExpandHeight(pick(2) == 0); break;
        case 6: node.line->SetChildAlignment(static_cast<TextAnchor>(pick(9))); break;
        case 7: node.line->SetReverseArrangement(pick(2) == 0); break;
        default:
            // The root's own size (the others' are their parents' to set): it relays itself.
            nodes[0].rect->SetSizeDelta({static_cast<float>(20 + 10 * pick(30)), nodes[0].rect->sizeDelta().y});
            break;
        }
    } else if (node.grid) {
        switch (pick(5)) {
        case 0: node.grid->SetCellSize({static_cast<float>(10 + 5 * pick(10)), static_cast<float>(10 + 5 * pick(10))}); break;
        case 1: node.grid->SetConstraint(static_cast<GridLayoutGroup::Constraint>(pick(3))); break;
        case 2: node.grid->SetConstraintCount(1 + pick(3)); break;
        case 3: node.grid->SetStartAxis(static_cast<GridLayoutGroup::Axis>(pick(2))); break;
        default: node.grid->SetStartCorner(static_cast<GridLayoutGroup::Corner>(pick(4))); break;
        }
    } else if (node.text) {
        node.text->SetText(std::string(static_cast<std::size_t>(pick(14)), 'w'));
    } else if (node.wrap) {
        node.wrap->SetCharacters(pick(60));
    } else if (node.element) {
        node.element->SetPreferredWidth(size());
    }
}

class LayoutIncrementalTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = Font::Create("Headless Sans");
    }

    // Each node's placement on both copies, exactly: the two passes do the same arithmetic.
    static void ExpectSamePlacements(const RandomTree& laidOutInPart, const RandomTree& laidOutWhole,
                                     const std::string& when) {
        for (std::size_t i = 0; i < laidOutInPart.nodes.size(); ++i) {
            const RectTransform& a = *laidOutInPart.nodes[i].rect;
            const RectTransform& b = *laidOutWhole.nodes[i].rect;
            ASSERT_EQ(a.rect(), b.rect()) << when << ", node " << i;
            ASSERT_EQ(a.anchoredPosition(), b.anchoredPosition()) << when << ", node " << i;
            ASSERT_EQ(a.anchorMin(), b.anchorMin()) << when << ", node " << i;
            ASSERT_EQ(a.sizeDelta(), b.sizeDelta()) << when << ", node " << i;
            // A fitter under a group shares the rect's driven marks with it, and its Clear drops the
            // group's: what is left depends on which of the two ran last.
            if (!laidOutInPart.nodes[i].fitter) {
                ASSERT_EQ(a.drivenProperties(), b.drivenProperties()) << when << ", node " << i;
            }
        }
    }

    Ref<Font> font;
};

// Both copies take the same changes each frame; one is laid out as queued (only what changed), the
// other whole (its root marked too, as every rebuild did before), and at the end a forced rebuild of
// the first changes nothing.
TEST_F(LayoutIncrementalTest, LayingOutWhatChangedPlacesEveryRectAsLayingOutTheWholeRoot) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        RandomTree inPart(seed, font, "a");
        RandomTree whole(seed, font, "b");
        Frames(1);
        ExpectSamePlacements(inPart, whole, "seed " + std::to_string(seed) + " built");
        std::mt19937 rng(seed * 7919u);
        for (int frame = 0; frame < 30; ++frame) {
            const int changes = 1 + std::uniform_int_distribution<int>(0, 2)(rng);
            for (int c = 0; c < changes; ++c) {
                const std::size_t index = std::uniform_int_distribution<std::size_t>(0, inPart.nodes.size() - 1)(rng);
                const unsigned draw = static_cast<unsigned>(rng());
                std::mt19937 a(draw), b(draw);
                Change(inPart.nodes, index, a);
                Change(whole.nodes, index, b);
            }
            LayoutRebuilder::MarkLayoutForRebuild(whole.nodes[0].rect);
            Frames(1);
            ExpectSamePlacements(inPart, whole, "seed " + std::to_string(seed) + " frame " + std::to_string(frame));
            if (HasFatalFailure()) return;
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(whole.nodes[0].rect);
        LayoutRebuilder::ForceRebuildLayoutImmediate(inPart.nodes[0].rect);
        ExpectSamePlacements(inPart, whole, "seed " + std::to_string(seed) + " forced");
        if (HasFatalFailure()) return;
        Object::Destroy(inPart.nodes[0].rect->owner());
        Object::Destroy(whole.nodes[0].rect->owner());
        Frames(1);
    }
}

// A group given another height, its inputs unchanged, is placed again without its tracker cleared:
// it keeps each rect it drives once.
TEST_F(LayoutIncrementalTest, AGroupLaidOutAgainForItsRectKeepsItsTrackerAsItWas) {
    auto list = SceneObject::CreateUI("list")->rectTransform();
    list->SetSizeDelta({100, 200});
    list->owner()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto rowObject = SceneObject::CreateUI("row", list);
    auto row = rowObject->AddComponent<CountingRow>();
    rowObject->AddComponent<LayoutElement>()->SetFlexibleHeight(1);
    for (int i = 0; i < 2; ++i) SceneObject::CreateUI("cell", rowObject->transform());
    auto other = SceneObject::CreateUI("other", list)->AddComponent<LayoutElement>();
    other->SetPreferredHeight(20);
    Frames(1);
    const std::size_t tracked = row->tracked();
    const float height = row->rectTransform()->rect().height();
    for (int frame = 0; frame < 11; ++frame) {
        other->SetPreferredHeight(other->preferredHeight() == 20 ? 40 : 20);
        Frames(1);
    }
    EXPECT_NE(row->rectTransform()->rect().height(), height) << "the row was given another height";
    EXPECT_EQ(row->tracked(), tracked);
}

} // namespace
