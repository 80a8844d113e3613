// SPDX-License-Identifier: MIT
#include "../support/unit_rows.h"
#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>

namespace zc::test {
namespace {

/// A unit as the catalogue must list it: its list text and its suffix text.
struct Unit {
    // Matched byte for byte against the catalogue's list text through findUnit, so any change in
    // spelling, case or spacing counts as a missing unit.
    const char* listText;
    const char* suffix;
};

// Every category's units with their exact texts, in their list order. The catalogue
// may hold more units between and after them, but not fewer, other texts or another
// order.
// clang-format off
constexpr Unit kAngleUnits[] = {
    {"degree(\u00B0)", " [\u00B0] "},
    {"radian(rad)", " [rad] "},
    {"grad(^g)", " [^g] "},
    {"gon", " [gon] "},
    {"minute(')", " ['] "},
    {"second(\")", " [\"] "},
    {"sign", " [sign] "},
    {"mil", " [mil] "},
    {"revolution(r)", " [r] "},
    {"circle", " [circle] "},
    {"turn", " [turn] "},
    {"quadrant", " [quadrant] "},
    {"right angle", " [right angle] "},
    {"sextant", " [sextant] "},
};
// "year(y)" and "year(Julian)" are separate rows, each with its own list text and suffix.
constexpr Unit kTimeUnits[] = {
    {"second(s)", " [s] "},
    {"millisecond(ms)", " [ms] "},
    {"microsecond(mcs)", " [mcs] "},
    {"nanosecond(ns)", " [ns] "},
    {"picosecond(ps)", " [ps] "},
    {"femtosecond(fs)", " [fs] "},
    {"attosecond(as)", " [as] "},
    {"shake", " [shake] "},
    {"minute(min)", " [min] "},
    {"hour(h)", " [h] "},
    {"day(d)", " [d] "},
    {"week", " [week] "},
    {"month", " [month] "},
    {"year(y)", " [y] "},
    {"year(Julian)", " [y(Julian)] "},
    {"fortnight", " [fortnight] "},
    {"decade", " [decade] "},
    {"century", " [century] "},
    {"millennium", " [millennium] "},
};
// Bits and bytes alternate for each prefix; since the order is checked, a kilobyte row moved after
// megabit would fail.
constexpr Unit kDataUnits[] = {
    {"bit(b)", " [b] "},
    {"nibble", " [nibble] "},
    {"Byte(B)", " [B] "},
    {"character", " [ch] "},
    {"word", " [w] "},
    {"double-word", " [dw] "},
    {"quad-word", " [qw] "},
    {"block", " [block] "},
    {"kilobit(kb)", " [kb] "},
    {"kiloByte(kB)", " [kB] "},
    {"megabit(Mb)", " [Mb] "},
    {"megaByte(MB)", " [MB] "},
    {"gigabit(Gb)", " [Gb] "},
    {"gigaByte(GB)", " [GB] "},
    {"terabit(Tb)", " [Tb] "},
    {"teraByte(TB)", " [TB] "},
    {"petabit(Pb)", " [Pb] "},
    {"petaByte(PB)", " [PB] "},
    {"exabit(Eb)", " [Eb] "},
    {"exaByte(EB)", " [EB] "},
    {"zettabit(Zb)", " [Zb] "},
    {"zettaByte(ZB)", " [ZB] "},
    {"yottabit(Yb)", " [Yb] "},
    {"yottaByte(YB)", " [YB] "},
};
// The list text and the suffix may differ, as "naut mile" with " [n mile] " shows; each is checked
// against its own catalogue text.
constexpr Unit kDistUnits[] = {
    {"millimetre(mm)", " [mm] "},
    {"centimetre(cm)", " [cm] "},
    {"metre(m)", " [m] "},
    {"kilometre(km)", " [km] "},
    {"inch(in)", " [in] "},
    {"foot(ft)", " [ft] "},
    {"yard(yd)", " [yd] "},
    {"rod", " [rod] "},
    {"fathom", " [fathom] "},
    {"chain", " [chain] "},
    {"furlong", " [furlong] "},
    {"mile", " [mile] "},
    {"mile(UK)", " [mile(UK)] "},
    {"naut mile", " [n mile] "},
    {"AU", " [AU] "},
    {"light year(l.y.)", " [l.y.] "},
    {"parsec(pc)", " [pc] "},
};
constexpr Unit kMassUnits[] = {
    {"milligram(mg)", " [mg] "},
    {"gram(g)", " [g] "},
    {"kilogram(kg)", " [kg] "},
    {"tonne", " [tonne] "},
    {"carat", " [carat] "},
    {"dram(dr)", " [dr] "},
    {"ounce(oz)", " [oz] "},
    {"pound(lb)", " [lb] "},
    {"stone(UK)", " [stone] "},
    {"slug(UK)", " [slug] "},
    {"quarter(UK)", " [qr] "},
    {"UKton", " [UKton] "},
    {"USton", " [Uston] "},
    {"grain", " [grain] "},
    {"scruple", " [scruple] "},
    {"drachm", " [drachm] "},
    {"apothec.ounce", " [ap. oz.] "},
    {"pennyweight", " [dwt] "},
    {"troy ounce", " [tr. oz] "},
    {"troy pound", " [tr.lb] "},
};
constexpr Unit kTempUnits[] = {
    {"Kelvin(K)", " [K] "},
    {"Celcius(\u00B0C)", " [\u00B0C] "},
    {"Reaumur(\u00B0R)", " [\u00B0R] "},
    {"Fahrenheit(\u00B0F)", " [\u00B0F] "},
    {"Rankine(\u00B0R)", " [\u00B0R] "},
};
constexpr Unit kAreaUnits[] = {
    {"mm^2", " [mm^2] "},
    {"cm^2", " [cm^2] "},
    {"m^2", " [m^2] "},
    {"hectare", " [hectare] "},
    {"km^2", " [km^2] "},
    {"in^2", " [in^2] "},
    {"ft^2", " [ft^2] "},
    {"yd^2", " [yd^2] "},
    {"rood", " [rood] "},
    {"acre", " [acre] "},
    {"mile^2", " [mile^2] "},
};
// Texts such as "cm^3/ml" name one unit each; the slash is part of the text, not a separator.
constexpr Unit kVolUnits[] = {
    {"mm^3", " [mm^3] "},
    {"cm^3/ml", " [cm^3/ml] "},
    {"m^3", " [m^3] "},
    {"dm^3/l", " [dm^3/l] "},
    {"km^3", " [km^3] "},
    {"in^3", " [in^3] "},
    {"ft^3", " [ft^3] "},
    {"yd^3", " [yd^3] "},
    {"mile^3", " [mile^3] "},
    {"minim(UK)", " [UKmin] "},
    {"minim(US)", " [USmin] "},
    {"fluid drachm", " [UK fl dr] "},
    {"fluid dram", " [US fl dr] "},
    {"fluid ounce", " [UK fl oz] "},
    {"liquid ounce", " [US liq oz] "},
    {"gill(UK)", " [gill] "},
    {"gill(US)", " [gi] "},
    {"pint", " [UKpt] "},
    {"liquid pint", " [US liq pt] "},
    {"dry pint", " [dry pt] "},
    {"quart", " [UKqt] "},
    {"liquid quart", " [US liq qt] "},
    {"dry quart", " [dry qt] "},
    {"gallon(UK)", " [UKgal] "},
    {"gallon(US)", " [USgal] "},
    {"peck(UK)", " [peck] "},
    {"peck(US)", " [pk] "},
    {"bushel(UK)", " [bushel] "},
    {"bushel(US)", " [bu] "},
    {"barrel", " [barrel] "},
    {"dry barrel", " [bbl] "},
};
constexpr Unit kSpeedUnits[] = {
    {"m/s", " [m/s] "},
    {"m/h", " [,/h] "},
    {"m/min", " [m/min] "},
    {"km/h", " [km/h] "},
    {"km/min", " [km/min] "},
    {"km/s", " [km/s] "},
    {"cm/h", " [cm/h] "},
    {"cm/min", " [cm/min] "},
    {"cm/s", " [cm/s] "},
    {"mm/h", " [mm/h] "},
    {"mm/min", " [mm/min] "},
    {"mm/s", " [mm/s] "},
    {"ft/h", " [ft/h] "},
    {"ft/min", " [ft/min] "},
    {"ft/s", " [ft/s] "},
    {"yd/h", " [yd/h] "},
    {"yd/min", " [yd/min] "},
    {"yd/s", " [yd/s] "},
    {"mi/h", " [mi/h] "},
    {"mi/min", " [mi/min] "},
    {"mi/s", " [mi/s] "},
    {"knot(kn)", " [kt] "},
    {"knot(UK)", " [kt(UK)] "},
    {"light in vacuum", " [c] "},
    {"first cosmic", " [1st cosmic] "},
    {"second cosmic", " [2nd cosmic] "},
    {"third cosmic", " [3rd cosmic] "},
    {"Earth", " [Earth] "},
    {"Mach", " [Mach] "},
    {"Mach(SI)", " [Mach(SI)] "},
};
constexpr Unit kPressUnits[] = {
    {"pascal(Pa)", " [Pa] "},
    {"lbf/ft^2", " [lbf/ft^2] "},
    {"mm of mercury", " [mmHg] "},
    {"torr", " [torr] "},
    {"inch of water", " [inH2O] "},
    {"inch of mercury", " [inHg] "},
    {"lbf/in^2", " [lbf/in^2] "},
    {"bar", " [bar] "},
    {"standard atmosphere(atm)", " [atm] "},
};
constexpr Unit kEnergyUnits[] = {
    {"joule(J)", " [J] "},
    {"electronvolt(eV)", " [eV] "},
    {"erg", " [erg] "},
    {"ft*bf", " [ft*lbf] "},
    {"kgf*m", " [kgf*m] "},
    {"calorie(cal)", " [cal] "},
    {"Btu", " [Btu] "},
    {"watt hour(W*h)", " [W*h] "},
    {"kwatt hour(kW*h)", " [kW*h] "},
    {"therm", " [therm] "},
};
constexpr Unit kPowerUnits[] = {
    {"watt(W)", " [W] "},
    {"ft*lbf/s", " [ft*lbf/s] "},
    {"kgf*m/s", " [kgf*m/s] "},
    {"horsepower(metric)", " [hp metric] "},
    {"horsepower(hp)", " [hp] "},
};
constexpr Unit kForceUnits[] = {
    {"Newton(N)", " [N] "},
    {"dyne(dyn)", " [dyn] "},
    {"poundal(pdl)", " [pdl] "},
    {"pond-force(lbf)", " [lbf] "},
    {"kilopond(kp)", " [kp] "},
    {"sthene(sn)", " [sn] "},
};
// clang-format on

struct CategoryCase {
    // The expected unitCategoryCaption, and also the test name built at INSTANTIATE_TEST_SUITE_P,
    // so it must stay a valid gtest name (letters, digits, underscores).
    const char* caption;
    // The category index passed to every catalogue function; the rows give 0 to 12 in order.
    int id;
    // Views the constexpr tables above; the catalogue must hold these units as a subsequence, in
    // this order.
    std::span<const Unit> units;
};

// One row per category; each Unit array converts to the span implicitly, so its length comes from
// the table.
const CategoryCase kCategories[] = {
    {"angle", 0, kAngleUnits},  {"time", 1, kTimeUnits},      {"data", 2, kDataUnits},
    {"dist", 3, kDistUnits},    {"mass", 4, kMassUnits},      {"temp", 5, kTempUnits},
    {"area", 6, kAreaUnits},    {"vol", 7, kVolUnits},        {"speed", 8, kSpeedUnits},
    {"press", 9, kPressUnits},  {"energy", 10, kEnergyUnits}, {"power", 11, kPowerUnits},
    {"force", 12, kForceUnits},
};
// Stops the build when the catalogue gains or loses a category without a matching row here.
static_assert(std::size(kCategories) == kUnitCategoryCount);

// Found by argument-dependent lookup, so a failing case prints its caption instead of raw bytes.
void PrintTo(const CategoryCase& c, std::ostream* os) {
    *os << c.caption;
}

class UnitCategory : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(UnitCategory, HasCaption) {
    const auto& c = GetParam();
    EXPECT_EQ(unitCategoryCaption(c.id), c.caption);
}

// Checks that the expected units appear as an ordered subsequence: extra catalogue units may sit
// anywhere.
TEST_P(UnitCategory, ListsItsUnitsInOrderWithTheirSuffixes) {
    const auto& c = GetParam();
    // Example: degree found at 0 sets next to 1; radian at 1 sets next to 2; if an extra unit sits
    // at 2 and grad at 3, 3 >= 2 still passes.
    int next = 0; // the first row a unit may take: after the unit listed before it
    for (const Unit& u : c.units) {
        const int i = findUnit(c.id, u.listText);
        // A negative index means the text is absent; next is left unchanged, so the units after a
        // missing one are still ordered against the last one found.
        if (i < 0) {
            ADD_FAILURE() << "missing: " << u.listText;
            continue;
        }
        EXPECT_GE(i, next) << u.listText << " is listed before the unit that precedes it";
        EXPECT_EQ(unitSuffix(c.id, i), u.suffix) << u.listText;
        // Set from the found index even when the order check failed, so one misplaced unit yields
        // one failure rather than failures for every unit after it.
        next = i + 1;
    }
}

// Covers every catalogue unit, not only the listed ones, since findUnit by list text can reach
// only one of two equal texts.
TEST_P(UnitCategory, ListTextsAreDistinct) {
    const auto& c = GetParam();
    std::set<std::string_view> seen;
    for (int i = 0; i < unitCount(c.id); ++i) {
        // insert's second member is false when the text was already seen.
        EXPECT_TRUE(seen.insert(unitListText(c.id, i)).second)
            << "repeated: " << unitListText(c.id, i);
    }
}

// A suffix is appended right after a number, so its shape is fixed: a blank,
// "[", the abbreviation, "]", a blank.
TEST_P(UnitCategory, SuffixesAreBracketedAndPadded) {
    const auto& c = GetParam();
    for (int i = 0; i < unitCount(c.id); ++i) {
        const std::string s = unitSuffix(c.id, i);
        // Five bytes is the smallest valid suffix: " [", a one-character abbreviation, "] ".
        // ASSERT ends the whole test here, so later units go unchecked after a too-short suffix.
        ASSERT_GE(s.size(), 5u) << "unit " << i;
        EXPECT_EQ(s.substr(0, 2), " [") << "unit " << i << ": '" << s << "'";
        EXPECT_EQ(s.substr(s.size() - 2), "] ") << "unit " << i << ": '" << s << "'";
        // An empty list text would look like the out-of-range result tested below.
        EXPECT_FALSE(unitListText(c.id, i).empty()) << "unit " << i;
    }
}

// unitCount is the first index past the end and -1 lies before the start; both give empty texts
// rather than failing.
TEST_P(UnitCategory, IndexPastTheEndHasNoTexts) {
    const auto& c = GetParam();
    EXPECT_EQ(unitListText(c.id, unitCount(c.id)), "");
    EXPECT_EQ(unitSuffix(c.id, unitCount(c.id)), "");
    EXPECT_EQ(unitListText(c.id, -1), "");
    EXPECT_EQ(unitSuffix(c.id, -1), "");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, UnitCategory, ::testing::ValuesIn(kCategories),
                         [](const auto& info) { return std::string(info.param.caption); });

// Invalid ids: -1, the first id past the end, and a value far outside. A zero unitCount makes any
// loop over such an id run no times.
TEST(UnitCategoryRange, OutsideTheCatalogueIsEmpty) {
    for (int id : {-1, kUnitCategoryCount, 100}) {
        EXPECT_EQ(unitCategoryCaption(id), "") << id;
        EXPECT_EQ(unitCount(id), 0) << id;
        EXPECT_EQ(unitListText(id, 0), "") << id;
        EXPECT_EQ(unitSuffix(id, 0), "") << id;
    }
}

// The panes take UTF-8, so the degree sign must be the two bytes C2 B0.
TEST(UnitTextEncoding, DegreeSignIsUtf8) {
    EXPECT_GE(findUnit(unitCategory("angle"), "degree(\xC2\xB0)"), 0);
    // The literal is split because "\xB0F" would read F as a further hex digit of the escape.
    const int fahrenheit = unitIndex("temp", "Fahrenheit(\xC2\xB0"
                                             "F)");
    // Split for the same reason; the expected suffix must begin with a blank and "[" like every
    // other suffix.
    EXPECT_EQ(unitSuffix(unitCategory("temp"), fahrenheit), " [\xC2\xB0"
                                                            "F] ");
}

} // namespace
} // namespace zc::test
