// The column screens, print blocks, headings and key help of the year-by-year form.
#include "forms/formtables.h"

namespace gs::form1 {

namespace {

using T = Threshold;
constexpr float three = 0.9995f;
constexpr float two = 0.995f;
constexpr float one = 0.95f;

// Batting screens.
constexpr ScreenColumn battingScreen1[] = {
    {1, 0, 1, "######", "", T::none},  {2, 0, 1, "######", "", T::none},
    {3, 0, 1, "######", "", T::none},  {4, 0, 1, "#####", "", T::none},
    {5, 0, 1, "#####", "", T::none},   {6, 0, 1, "#####", "", T::none},
    {7, 0, 1, "#####", "", T::none},   {8, 0, 1, "#####", "", T::none},
    {9, 0, 1, "######", "", T::none},  {10, 0, 1, "#####", "", T::none},
    {11, 0, 1, "######", "", T::none},
};
constexpr ScreenColumn battingScreen2[] = {
    {12, 0, 1, "#####", "", T::none},
    {13, 0, 1, "#####", "", T::none},
    {14, 0, 1, "#####", "", T::none},
    {15, 0, 1, "####", "", T::none},
    {16, 0, 1, "####", "", T::none},
    {17, 0, 1, "#####", "", T::none},
    {18, 0, 1, "####", "", T::none},
    {19, 0, 1, "####", "", T::none},
    {20, 0, 1, "####", "", T::none},
    {21, 0, 1, "#####", "", T::none},
    {22, 0, 1, "#####", "", T::none},
    {23, 0, 1, "####", "", T::none},
    {0, 21, 9, "####.#", "    .#", T::oneDecimal},
};
constexpr ScreenColumn battingScreen3[] = {
    {0, 3, 6, "##.###", "  .###", T::threeDecimals},
    {0, 1, 9, "###.###", "   .###", T::threeDecimals},
    {0, 28, 6, "###.###", "   .###", T::threeDecimals},
    {0, 8, 9, " ###.###", "    .###", T::threeDecimals},
    {0, 9, 9, "###.###", "   .###", T::threeDecimals},
    {0, 2, 9, "##.###", "  .###", T::threeDecimals},
    {0, 3, 9, "##.###", "  .###", T::threeDecimals},
    {0, 5, 9, "######", "", T::none},
    {0, 6, 9, "####.##", "    .##", T::twoDecimals},
};
constexpr ScreenColumn battingScreen4[] = {
    {0, 6, 6, "###.###", "   .###", T::threeDecimals},
    {0, 6, 4, "###.###", "   .###", T::threeDecimals},
    {0, 12, 4, " ###.###", "    .###", T::threeDecimals},
    {0, 9, 4, "####.###", "    .###", T::threeDecimals},
    {0, 3, 4, "####.###", "    .###", T::threeDecimals},
    {0, 7, 2, "###.###", "   .###", T::threeDecimals},
    {0, 8, 2, "###.###", "   .###", T::threeDecimals},
    {0, 17, 9, " ###.###", "    .###", T::threeDecimals},
};
constexpr ScreenColumn battingScreen5Catcher[] = {
    {24, 0, 1, "######", "", T::none},
    {25, 0, 1, "######", "", T::none},
    {26, 0, 1, "######", "", T::none},
    {27, 0, 1, "#####", "", T::none},
    {28, 0, 1, "######", "", T::none},
    {29, 0, 1, "######", "", T::none},
    {30, 0, 1, "#####", "", T::none},
    {0, 23, 1, "######", "", T::none},
    {0, 24, 9, "###.###", "   .###", T::threeDecimals},
    {0, 31, 2, " ###.##", "    .##", T::twoDecimals},
};
constexpr ScreenColumn battingScreen5Other[] = {
    {24, 0, 1, "######", "", T::none},
    {25, 0, 1, "######", "", T::none},
    {26, 0, 1, "######", "", T::none},
    {27, 0, 1, "#####", "", T::none},
    {28, 0, 1, "######", "", T::none},
    {29, 0, 1, "######", "", T::none},
    {30, 0, 1, "#####", "", T::none},
    {0, 24, 9, "###.###", "   .###", T::threeDecimals},
    {0, 31, 2, " ###.##", "    .##", T::twoDecimals},
    {0, 30, 2, "###.##", "   .##", T::twoDecimals},
};

// Pitching screens. Column c of the count columns uses order entry c for c < 3 and c + 1
// otherwise (games in relief, entry 3, is shown on screen 4).
constexpr ScreenColumn pitchingScreen1[] = {
    {1, 0, 1, "######", "", T::none},   {2, 0, 1, "######", "", T::none},
    {4, 0, 1, "######", "", T::none},   {5, 0, 1, "######", "", T::none},
    {6, 0, 1, "  ######", "", T::none}, {7, 0, 1, "  ######", "", T::none},
    {8, 0, 1, " ######", "", T::none},  {9, 0, 1, " ######", "", T::none},
    {10, 0, 1, "######", "", T::none},
};
constexpr ScreenColumn pitchingScreen2[] = {
    {11, 0, 1, " ######", "", T::none}, {12, 0, 1, "######", "", T::none},
    {13, 0, 1, "######", "", T::none},  {14, 0, 1, "######", "", T::none},
    {15, 0, 1, "######", "", T::none},  {16, 0, 1, "######", "", T::none},
    {17, 0, 1, "######", "", T::none},  {18, 0, 1, "######", "", T::none},
    {19, 0, 1, "######", "", T::none},  {20, 0, 1, "#####", "", T::none},
};
constexpr ScreenColumn pitchingScreen3[] = {
    {21, 0, 1, "######", "", T::none},
    {22, 0, 1, "#####", "", T::none},
    {0, 21, 9, "###.###", "   .###", T::threeDecimals},
    {0, 28, 1, " ######", "", T::none},
    {0, 29, 1, "#####", "", T::none},
    {0, 23, 9, "###.###", "   .###", T::threeDecimals},
    {0, 26, 1, " ######", "", T::none},
    {0, 25, 9, " ####.##", "     .##", T::twoDecimals},
    {0, 4, 9, "#####.##", "     .##", T::twoDecimals},
};
constexpr ScreenColumn pitchingScreen4[] = {
    {0, 21, 1, "#####", "", T::none},   {0, 26, 9, "####.##", "    .##", T::twoDecimals},
    {0, 31, 1, " ######", "", T::none}, {0, 23, 1, "#####", "", T::none},
    {0, 24, 1, "#####", "", T::none},   {0, 27, 9, "###.###", "   .###", T::threeDecimals},
    {0, 22, 1, " #####", "", T::none},  {0, 27, 1, "#####", "", T::none},
    {0, 30, 1, "#####", "", T::none},   {0, 5, 9, " ####.##", "     .##", T::twoDecimals},
};
constexpr ScreenColumn pitchingScreen5[] = {
    {0, 8, 8, "####.##", "    .##", T::twoDecimals},
    {0, 9, 8, "####.##", "    .##", T::twoDecimals},
    {0, 10, 8, "#####.##", "     .##", T::twoDecimals},
    {0, 6, 8, "#####.##", "     .##", T::twoDecimals},
    {0, 25, 8, "#####.##", "     .##", T::twoDecimals},
    {0, 7, 8, "####.##", "    .##", T::twoDecimals},
    {0, 11, 8, "####.##", "    .##", T::twoDecimals},
    {0, 14, 8, "#####.##", "     .##", T::twoDecimals},
};
constexpr ScreenColumn pitchingScreen6[] = {
    {0, 12, 8, "###.###", "   .###", T::threeDecimals},
    {0, 13, 8, "####.###", "    .###", T::threeDecimals},
    {0, 15, 8, "###.###", "   .###", T::threeDecimals},
    {0, 16, 8, "####.###", "    .###", T::threeDecimals},
    {0, 17, 8, "###.###", "   .###", T::threeDecimals},
    {0, 18, 8, "###.###", "   .###", T::threeDecimals},
    {0, 11, 9, "#####.##", "     .##", T::twoDecimals},
    {0, 8, 9, "#####.##", "     .##", T::twoDecimals},
};

// Print blocks.
constexpr PrintCell battingBlock1[] = {
    {1, 0, 1, "###,###", 1, 0},  {2, 0, 1, "###,###", 1, 0},  {3, 0, 1, "###,###", 1, 0},
    {4, 0, 1, "###,###", 1, 0},  {5, 0, 1, "###,###", 1, 0},  {6, 0, 1, "###,###", 1, 0},
    {7, 0, 1, "###,###", 1, 0},  {8, 0, 1, "###,###", 1, 0},  {9, 0, 1, "###,###", 1, 0},
    {10, 0, 1, "###,###", 1, 0}, {11, 0, 1, "###,###", 1, 0},
};
constexpr PrintCell battingBlock2[] = {
    {12, 0, 1, "##,###", 1, 0},   {13, 0, 1, "##,###", 1, 0}, {14, 0, 1, "##,###", 1, 0},
    {15, 0, 1, "##,###", 1, 0},   {16, 0, 1, "##,###", 1, 0}, {17, 0, 1, "##,###", 1, 0},
    {18, 0, 1, "##,###", 1, 0},   {19, 0, 1, "##,###", 1, 0}, {20, 0, 1, "##,###", 1, 0},
    {21, 0, 1, "##,###", 1, 0},   {22, 0, 1, "##,###", 1, 0}, {23, 0, 1, "##,###", 1, 0},
    {0, 21, 9, "###.##", 3, two},
};
constexpr PrintCell battingBlock3[] = {
    {0, 3, 6, "#.###", 5, three}, {0, 1, 9, "#.###", 5, three},   {0, 28, 6, "#.###", 5, three},
    {0, 8, 9, "#.###", 5, three}, {0, 9, 9, "###.###", 3, three}, {0, 2, 9, "#.###", 5, three},
    {0, 3, 9, "#.###", 5, three}, {0, 5, 9, "#,###.##", 2, one},  {0, 6, 9, "###.##", 4, two},
};
constexpr PrintCell battingBlock4[] = {
    {0, 6, 6, "##.###", 4, three}, {0, 6, 4, "##.###", 4, three},  {0, 12, 4, "##.###", 4, three},
    {0, 9, 4, "##.###", 4, three}, {0, 3, 4, "##.###", 4, three},  {0, 7, 2, "##.###", 4, three},
    {0, 8, 2, "##.###", 4, three}, {0, 17, 9, "##.###", 4, three},
};
constexpr PrintCell battingBlock5Catcher[] = {
    {24, 0, 1, "###,###", 1, 0},  {25, 0, 1, "###,###", 1, 0},  {26, 0, 1, "###,###", 1, 0},
    {27, 0, 1, "###,###", 1, 0},  {28, 0, 1, "###,###", 1, 0},  {29, 0, 1, "###,###", 1, 0},
    {30, 0, 1, "###,###", 1, 0},  {0, 23, 1, "#,###", 4, 0},    {0, 24, 9, "#.###", 4, three},
    {0, 31, 2, "###.##", 3, two}, {0, 25, 9, "###.##", 3, two},
};
constexpr PrintCell battingBlock5Other[] = {
    {24, 0, 1, "###,###", 1, 0},  {25, 0, 1, "###,###", 1, 0},
    {26, 0, 1, "###,###", 1, 0},  {27, 0, 1, "###,###", 1, 0},
    {28, 0, 1, "###,###", 1, 0},  {29, 0, 1, "###,###", 1, 0},
    {30, 0, 1, "###,###", 1, 0},  {0, 24, 9, "#.###", 4, three},
    {0, 31, 2, "###.##", 3, two}, {0, 30, 2, "###.##", 3, two, CellKind::notForFirstBase},
    {0, 25, 9, "###.##", 3, two},
};
constexpr PrintCell pitchingBlock1[] = {
    {1, 0, 1, "###,###", 1, 0},
    {2, 0, 1, "###,###", 1, 0},
    {4, 0, 1, "###,###", 1, 0},
    {5, 0, 1, "###,###", 1, 0},
    {6, 0, 1, "##,###.#", 2, 0, CellKind::innings},
    {7, 0, 1, "###,###", 1, 0},
    {8, 0, 1, "###,###", 1, 0},
    {9, 0, 1, "###,###", 1, 0},
    {10, 0, 1, "###,###", 1, 0},
};
constexpr PrintCell pitchingBlock2[] = {
    {11, 0, 1, "###,###", 1, 0}, {12, 0, 1, "###,###", 1, 0}, {13, 0, 1, "###,###", 1, 0},
    {14, 0, 1, "###,###", 1, 0}, {15, 0, 1, "###,###", 1, 0}, {16, 0, 1, "###,###", 1, 0},
    {17, 0, 1, "###,###", 1, 0}, {18, 0, 1, "###,###", 1, 0}, {19, 0, 1, "###,###", 1, 0},
    {20, 0, 1, "###,###", 1, 0},
};
constexpr PrintCell pitchingBlock3[] = {
    {21, 0, 1, "###,###", 1, 0},  {22, 0, 1, "###,###", 1, 0},  {0, 21, 9, "#.###", 3, three},
    {0, 28, 1, "###,###", 1, 0},  {0, 29, 1, "###,###", 1, 0},  {0, 23, 9, "#.###", 3, three},
    {0, 26, 1, "###,###", 1, 0},  {0, 25, 9, "###.##", 2, two}, {0, 21, 1, "###,###", 1, 0},
    {0, 26, 9, "###.##", 2, two}, {0, 4, 9, "###.##", 2, two},
};
constexpr PrintCell pitchingBlock4[] = {
    {0, 31, 1, "###,###", 1, 0},   {0, 23, 1, "###,###", 1, 0}, {0, 24, 1, "###,###", 1, 0},
    {0, 27, 9, "#.###", 3, three}, {0, 22, 1, "###,###", 1, 0}, {0, 27, 1, "###,###", 1, 0},
    {0, 30, 1, "###,###", 1, 0},   {0, 5, 9, "###.##", 2, two},
};
constexpr PrintCell pitchingBlock5[] = {
    {0, 8, 8, "###.##", 4, two},  {0, 9, 8, "###.##", 4, two},  {0, 10, 8, "###.##", 4, two},
    {0, 6, 8, "###.##", 4, two},  {0, 25, 8, "###.##", 4, two}, {0, 7, 8, "###.##", 4, two},
    {0, 11, 8, "###.##", 4, two}, {0, 14, 8, "###.##", 4, two},
};
constexpr PrintCell pitchingBlock6[] = {
    {0, 12, 8, "##.###", 4, three}, {0, 13, 8, "##.###", 4, three}, {0, 15, 8, "##.###", 4, three},
    {0, 16, 8, "##.###", 4, three}, {0, 17, 8, "##.###", 4, three}, {0, 18, 8, "##.###", 4, three},
    {0, 11, 9, "###.##", 4, two},   {0, 8, 9, "###.##", 4, two},    {0, 9, 9, "###.##", 4, two},
};

}  // namespace

const std::array<std::string_view, 13> screenHeadings{
    "",
    "   G    GS    CG    GF      IP      BF      R     ER    HR",
    "   SO    BR     H    BB   IBB    HB    SH    SF    WP   BK",
    "   W    L    PCT     SW   SL   SPCT    DEC    DECP     CGP",
    "SHO   SHOP    GIR   RW   RL   RPCT    S  RW+S RPTS     GFP",
    "  R/9    ERA    HR/9    BF/9    BR/9    H/9   BB/9    SO/9",
    "IBB/9   HBP/9   SH/9    SF/9   WP/9   BK/9   SO/BB    UERP",
    "   G    PA    AB    H   1B   2B   3B   HR    EB   TB    OM",
    "  R  RBI   BB IBB  HBP  SO  SH  SF GIDP  ASB  SB  CS   SBP",
    " AVG    OBA    SLG     PRO     TA   ISO  SECA    RC   RC/G",
    "HR/AB  HR/PA   SO/PA   BB/PA    H/PA    R/G  RBI/G   SO/BB",
    "  DG    PO     A    E    SC    TC   DP    FLD   TC/G   RNG",
    "  DG    PO     A    E    SC    TC   DP    PB    FLD   TC/G",
};

const std::array<std::string_view, 13> printHeadings{
    "",
    "     G       GS       CG       GF         IP       BF        R       ER       HR",
    "    SO       BR        H       BB      IBB       HB       SH       SF       WP       BK",
    "     W        L      PCT       SW       SL     SPCT      DEC     DECP      SHO     SHOP"
    "      CGP",
    "   GIR       RW       RL     RPCT        S     RW+S     RPTS      GFP",
    "     R/9        ERA       HR/9       BF/9       BR/9        H/9       BB/9       SO/9",
    "   IBB/9      HBP/9       SH/9       SF/9       WP/9       BK/9      SO/BB       UERP"
    "        ERP",
    "     G       PA       AB        H       1B       2B       3B       HR       EB       TB"
    "       OM",
    "    R     RBI      BB     IBB     HBP      SO      SH      SF    GIDP     ASB      SB"
    "      CS       SBP",
    "     AVG        OBA        SLG        PRO         TA        ISO       SECA         RC"
    "       RC/G",
    "   HR/AB      HR/PA      SO/PA      BB/PA       H/PA        R/G      RBI/G      SO/BB",
    "    DG       PO        A        E       SC       TC       DP       FLD      TC/G"
    "       RNG      GAPP",
    "    DG       PO        A        E       SC       TC       DP        PB       FLD"
    "      TC/G      GAPP",
};

int headingNumber(bool pitching, int screen, bool catcher) {
    if (pitching) return screen;
    if (screen == 5 && catcher) return 12;
    return screen + 6;
}

std::span<const ScreenColumn> screenColumns(bool pitching, int screen, bool catcher) {
    if (pitching) {
        switch (screen) {
            case 1:
                return pitchingScreen1;
            case 2:
                return pitchingScreen2;
            case 3:
                return pitchingScreen3;
            case 4:
                return pitchingScreen4;
            case 5:
                return pitchingScreen5;
            case 6:
                return pitchingScreen6;
            default:
                return {};
        }
    }
    switch (screen) {
        case 1:
            return battingScreen1;
        case 2:
            return battingScreen2;
        case 3:
            return battingScreen3;
        case 4:
            return battingScreen4;
        case 5:
            return catcher ? std::span<const ScreenColumn>(battingScreen5Catcher)
                           : std::span<const ScreenColumn>(battingScreen5Other);
        default:
            return {};
    }
}

std::span<const PrintCell> printCells(bool pitching, int block, bool catcher) {
    if (pitching) {
        switch (block) {
            case 1:
                return pitchingBlock1;
            case 2:
                return pitchingBlock2;
            case 3:
                return pitchingBlock3;
            case 4:
                return pitchingBlock4;
            case 5:
                return pitchingBlock5;
            case 6:
                return pitchingBlock6;
            default:
                return {};
        }
    }
    switch (block) {
        case 1:
            return battingBlock1;
        case 2:
            return battingBlock2;
        case 3:
            return battingBlock3;
        case 4:
            return battingBlock4;
        case 5:
            return catcher ? std::span<const PrintCell>(battingBlock5Catcher)
                           : std::span<const PrintCell>(battingBlock5Other);
        default:
            return {};
    }
}

const std::array<std::string, 8>& keyHelpLines() {
    static const std::array<std::string, 8> lines{
        "Home  = First Year",
        "End   = Last  Year",
        std::string(1, '\x18') + "     = Up    1 Year",
        std::string(1, '\x19') + "     = Down  1 Year",
        "PgUp  = Up    12 Years",
        "PgDn  = Down  12 Years",
        std::string(1, '\x1B') + "     = Left  1 Screen",
        std::string(1, '\x1A') + "     = Right 1 Screen",
    };
    return lines;
}

}  // namespace gs::form1
