// The flex-box group against a real browser: one page with a container per case, laid out by a
// headless browser, whose children's corners are compared with the group's placements. Lines that
// overflow, the line-break modifiers and the reported size have no CSS counterpart and are not compared.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "ui/layouts/FlexBoxLayoutGroup.h"
#include "ui/layouts/LayoutOrder.h"

using namespace ZEV::Layouts;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

namespace fs = std::filesystem;

// One flex item, used twice: as a div in the page and as a child of the group. The pivot goes to
// the group alone, since CSS has no such thing, so equal corners also show that the pivot does not
// shift a placement.
struct ChildCase {
    float main, cross; // sizes along the main and the cross axis
    float pivot;       // on both axes
    // Written into the CSS for each child, but given to the group only when `ordered` is set. A
    // child without the component must therefore keep 0 here, the CSS default, or the two sides
    // would sort differently.
    int order;
    bool ordered = false; // carries a LayoutOrder component
};

// One container with its items. The position of a case in the vector is its identity: the page
// prints that index and the test looks up the expected corners by it.
struct Case {
    FlexDirection direction;
    FlexWrap wrap;
    JustifyContent justify;
    AlignItems align;
    float elementGap, lineGap;
    std::vector<ChildCase> children;
};

// Five children in two lines of a 100-unit main axis, and four that fit one line, three of them with
// LayoutOrder components (-1, 0 and 1) and one without.
const std::vector<ChildCase> kWrapping = {
    {30, 10, 0, 0}, {20, 20, 0.5f, 0}, {40, 15, 1, 0}, {25, 12, 0, 0}, {35, 8, 0.5f, 0}};
// The main sizes add up to 75, so 25 units stay free for the justify modes to share out. Sorted by
// order, the line reads 30, 10, 15, 20: the two children with order 0 keep their sequence.
const std::vector<ChildCase> kFitting = {
    {20, 10, 1, 1, true}, {30, 25, 0, -1, true}, {10, 15, 0.5f, 0, true}, {15, 5, 0, 0}};
// The page and the group's rectangle both take their size from these two constants, so a change
// reaches both sides.
constexpr float kMainSize = 100;
constexpr float kCrossSize = 100;

// Builds the full product of 4 directions, 3 wraps, 6 justify modes and 4 alignments, 288 cases,
// and adds a second case for each of the 192 that may wrap: 480 in all. The casts rely on the
// enumerations being numbered from 0 without holes.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int d = 0; d < 4; ++d)
        for (int w = 0; w < 3; ++w)
            for (int j = 0; j < 6; ++j)
                for (int a = 0; a < 4; ++a) {
                    Case c{static_cast<FlexDirection>(d),
                           static_cast<FlexWrap>(w),
                           static_cast<JustifyContent>(j),
                           static_cast<AlignItems>(a),
                           0,
                           0,
                           kFitting};
                    // The vector takes a copy, so `c` can be changed below into the wrapping
                    // variant.
                    cases.push_back(c);
                    // The wrapping children need 150 units, which would overflow a single line of
                    // 100.
                    if (c.wrap == FlexWrap::NoWrap) continue;
                    // With this gap the first line is 30 + 4 + 20 + 4 + 40 = 98 and still fits in
                    // 100; the next child, 25 wide, starts the second line. A gap above 5 would
                    // move the break.
                    c.elementGap = 4;
                    c.lineGap = 5;
                    c.children = kWrapping;
                    cases.push_back(c);
                }
    return cases;
}

bool IsColumn(FlexDirection d) {
    return d == FlexDirection::Column || d == FlexDirection::ColumnReverse;
}

// The stream prints 4 as "4px" and 0.5 as "0.5px", without the padding zeros that std::to_string
// would add.
std::string Px(float value) {
    std::ostringstream out;
    out << value << "px";
    return out.str();
}

std::string Page(const std::vector<Case>& cases) {
    // The four tables are indexed by the integer value of the enumerators, so their order must
    // follow the enumerations. A swapped entry would make the browser lay out another case than
    // the group.
    static const std::array<const char*, 4> directions = {"row", "row-reverse", "column", "column-reverse"};
    static const std::array<const char*, 3> wraps = {"wrap", "nowrap", "wrap-reverse"};
    static const std::array<const char*, 6> justify = {"flex-start",    "flex-end",     "center",
                                                       "space-between", "space-around", "space-evenly"};
    static const std::array<const char*, 4> align = {"flex-start", "flex-end", "center", "stretch"};
    std::ostringstream page;
    page << "<!DOCTYPE html><html><head><style>*{margin:0; box-sizing:border-box}</style></head><body>\n";
    for (const Case& c : cases) {
        const bool column = IsColumn(c.direction);
        const bool fixCross = c.wrap == FlexWrap::WrapReverse || (column && c.wrap != FlexWrap::NoWrap);
        // All containers lie on top of each other at the page's corner, which does no harm because
        // corners are measured relative to their own container. CSS names gaps by physical
        // direction, so the distance between elements is column-gap in a row but row-gap in a
        // column. align-content:flex-start keeps the lines packed instead of spreading them over
        // free cross space.
        page << "<div class=\"c\" style=\"position:absolute; left:0; top:0; display:flex; flex-direction:"
             << directions[static_cast<int>(c.direction)] << "; flex-wrap:" << wraps[static_cast<int>(c.wrap)]
             << "; justify-content:" << justify[static_cast<int>(c.justify)]
             << "; align-items:" << align[static_cast<int>(c.align)]
             << "; align-content:flex-start; column-gap:" << Px(column ? c.lineGap : c.elementGap)
             << "; row-gap:" << Px(column ? c.elementGap : c.lineGap) << "; "
             << (column ? "height:" : "width:") << Px(kMainSize) << ";";
        if (fixCross) page << (column ? " width:" : " height:") << Px(kCrossSize) << ";";
        page << "\">";
        for (const ChildCase& child : c.children) {
            // CSS stretches an item only while its cross size is automatic. The size is therefore
            // given as a minimum here, which still lets the item determine how deep its line is.
            const bool stretch = c.align == AlignItems::Stretch;
            page << "<div style=\"flex:none; " << (column ? "height:" : "width:") << Px(child.main) << "; "
                 << (stretch ? (column ? "min-width:" : "min-height:") : (column ? "width:" : "height:"))
                 << Px(child.cross) << "; order:" << child.order << "\"></div>";
        }
        page << "</div>\n";
    }
    // Prints one line per child: case, child, left and top, separated by tabs. `children` follows
    // the document and not the CSS order, so the child index matches the index in Case::children
    // even when `order` moves the item. The script stands after the containers, so they exist when
    // it runs.
    page << "<pre id=\"out\"></pre><script>\n"
            "var out = [];\n"
            "document.querySelectorAll('.c').forEach(function (c, i) {\n"
            "  var cr = c.getBoundingClientRect();\n"
            "  Array.prototype.forEach.call(c.children, function (ch, j) {\n"
            "    var r = ch.getBoundingClientRect();\n"
            "    out.push(i + '\\t' + j + '\\t' + (r.left - cr.left) + '\\t' + (r.top - cr.top));\n"
            "  });\n"
            "});\n"
            "document.getElementById('out').textContent = out.join('\\n');\n"
            "</script></body></html>\n";
    return page.str();
}

// Returns the first name the shell can find, or an empty string when neither is installed.
std::string Browser() {
    for (const char* name : {"chromium-headless-shell", "chromium"}) {
        const std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return name;
    }
    return {};
}

// Returns what the command wrote to its standard output, or an empty string when it could not be
// started. The exit status is not passed on; a browser that fails or times out shows up in the
// caller as a missing result block.
std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    pclose(pipe);
    return output;
}

class FlexBoxBrowserTest : public Engine::Testing::EngineTest {};

TEST_F(FlexBoxBrowserTest, PlacementsEqualTheBrowsersFlexLayout) {
    const std::string browser = Browser();
    if (browser.empty()) {
        // On a build server that sets CI to "true" a missing browser is a failure, so the
        // comparison cannot drop out unnoticed; elsewhere the test is skipped.
        const char* ci = std::getenv("CI");
        if (ci && std::string(ci) == "true")
            FAIL() << "no headless browser: install the Debian package chromium-headless-shell";
        GTEST_SKIP() << "no headless browser: install the Debian package chromium-headless-shell";
    }
    const std::vector<Case> cases = Cases();
    // The page is written beside the test executable and stays there after the run, so a failing
    // case can be opened by hand.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path page = folder / "flexbox_cases.html";
    // The temporary stream is closed at the end of this statement, so the whole page is on disk
    // before the browser starts.
    std::ofstream(page) << Page(cases);
    // mkdtemp replaces the X characters in place, hence a writable array and not a pointer to a
    // literal.
    char profile[] = "/tmp/flexbox-browser-XXXXXX";
    ASSERT_NE(mkdtemp(profile), nullptr);
    const std::string flags = browser == "chromium" ? " --headless" : "";
    const std::string dom =
        Output("timeout 60 " + browser + flags + " --no-sandbox --disable-gpu --user-data-dir=" + profile +
               " --dump-dom file://" + page.string() + " 2>/dev/null");
    // Removed before the first check on the output, because a failing ASSERT leaves the function
    // at once.
    fs::remove_all(profile);

    const auto begin = dom.find("<pre id=\"out\">");
    const auto end = dom.find("</pre>", begin);
    ASSERT_NE(begin, std::string::npos) << "the browser printed no result";
    // 14 is the length of the opening tag searched for above; the text between it and the closing
    // tag is the table.
    std::istringstream lines(dom.substr(begin + 14, end - begin - 14));
    std::vector<std::vector<Vector2>> expected(cases.size());
    int i = 0, j = 0;
    float x = 0, y = 0;
    // Corners are appended in the order printed; `j` is read to step over its column. An unknown
    // case index makes at() throw.
    while (lines >> i >> j >> x >> y)
        expected.at(static_cast<std::size_t>(i)).emplace_back(x, y);

    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE("case " + std::to_string(k) + ": direction " +
                     std::to_string(static_cast<int>(c.direction)) + ", wrap " +
                     std::to_string(static_cast<int>(c.wrap)) + ", justify " +
                     std::to_string(static_cast<int>(c.justify)) + ", align " +
                     std::to_string(static_cast<int>(c.align)));
        // Guards the indexing by child further down: a short result stops here.
        ASSERT_EQ(expected[k].size(), c.children.size());
        const bool column = IsColumn(c.direction);
        auto object = SceneObject::CreateUI("Flex");
        auto rect = object->rectTransform();
        rect->SetSizeDelta(column ? Vector2(kCrossSize, kMainSize) : Vector2(kMainSize, kCrossSize));
        auto group = object->AddComponent<FlexBoxLayoutGroup>();
        group->SetFlexDirection(c.direction);
        group->SetFlexWrap(c.wrap);
        group->SetJustifyContent(c.justify);
        group->SetAlignItems(c.align);
        group->SetDistanceBetweenElements(c.elementGap);
        group->SetDistanceBetweenLines(c.lineGap);
        std::vector<Engine::Ref<Engine::RectTransform>> children;
        for (const ChildCase& item : c.children) {
            auto child = SceneObject::CreateUI("Child", rect)->rectTransform();
            child->SetSizeDelta(column ? Vector2(item.cross, item.main) : Vector2(item.main, item.cross));
            child->SetPivot({item.pivot, item.pivot});
            // A child without the component has to sort like one with order 0, which the fourth
            // fitting child checks.
            if (item.ordered) child->sceneObject()->AddComponent<LayoutOrder>()->SetOrder(item.order);
            children.push_back(child);
        }
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        for (std::size_t n = 0; n < children.size(); ++n) {
            const auto& child = children[n];
            // The anchored position is that of the pivot, with y pointing up, while the browser
            // gives top-left corners with y pointing down. A 20 x 10 child with pivot 0.5 at (50,
            // -5) gives 50 - 10 = 40 and 5 - 5 = 0. The size is read back from the rectangle
            // because stretching changes it.
            const Vector2 a = child->anchoredPosition();
            const Vector2 size = child->rect().size();
            const Vector2 topLeft(a.x - size.x * child->pivot().x, -a.y - size.y * (1 - child->pivot().y));
            // The tolerance covers the browser's rounding to fractions of a pixel: space-between
            // shares 25 units over three gaps, 8.333 each, which has no exact value there.
            EXPECT_NEAR(topLeft.x, expected[k][n].x, 0.02f) << "child " << n;
            EXPECT_NEAR(topLeft.y, expected[k][n].y, 0.02f) << "child " << n;
        }
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
