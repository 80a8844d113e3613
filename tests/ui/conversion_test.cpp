// SPDX-License-Identifier: MIT
// The conversion layer on the real window: category labels, the unit lists and
// what "=" adds to the panes when it converts a problem.

#include "../support/unit_rows.h"
#include "scenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <string>

namespace zc::test {
namespace {

#define CONV TO_LAYER2
#define UNIVERSAL_CONSTANTS                                                                        \
    R"j(["speed of light in vacuum(m/s)","Planck const(Js)","Planck const(Js) reduced",)j"         \
    R"j("Planck length(m)","Planck mass(kg)","Planck temp(K)","Planck time(s)",)j"                 \
    R"j("Newtonian constant of gravitation\n(m^3*kg^(-1)*s^(-2))"])j"

// Both unit lists as the state shows them with a category chosen: every unit of the
// catalogue's category in its order (the core's tests check the texts), the first selected.
std::string unitLists(const char* caption) {
    QJsonArray items;
    for (const std::string& text : unitListTexts(caption))
        items.append(QString::fromStdString(text));
    const std::string list = R"j({"items":)j" +
                             QJsonDocument(items).toJson(QJsonDocument::Compact).toStdString() +
                             R"j(,"selected":0})j";
    return R"j("LListFrom":)j" + list + R"j(,"LListTo":)j" + list;
}

class Conversion : public ::testing::TestWithParam<Scenario> {};

TEST_P(Conversion, CategoriesUnitsAndEquals) {
    runScenario(GetParam());
}

// clang-format off
const Scenario kCategories[] = {
    {"EnteringShowsDistance", CONV,
     kept(R"j({"highlighted":["LLabelDist"],"lists":{"L4List":{"items":[],"selected":-1},)j" + unitLists("dist") + "}}")},
    {"CategoryClickFillsBothLists", CONV "type 12\nclick LLabelTemp",
     kept(R"j({"highlighted":["LLabelTemp"],"lists":{"L4List":{"items":[],"selected":-1},)j" + unitLists("temp") + "}}")},
    {"SameCategoryAgainResetsSelections",
     kept(CONV + clickUnit("LListFrom", "dist", "metre(m)") + clickUnit("LListTo", "dist", "kilometre(km)") + "click LLabelDist"),
     kept(R"j({"highlighted":["LLabelDist"],"lists":{"L4List":{"items":[],"selected":-1},)j" + unitLists("dist") + "}}")},
    // The constants layer on the way filled its own list with its first group.
    {"ComingBackShowsDistance", CONV "click LLabelMass\n" ROUND,
     kept(R"j({"highlighted":["LLabelDist"],"lists":{"L4List":{"items":)j" UNIVERSAL_CONSTANTS R"j(,"selected":0},)j" + unitLists("dist") + "}}")},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Categories, Conversion, ::testing::ValuesIn(kCategories), scenarioName);

} // namespace
} // namespace zc::test
