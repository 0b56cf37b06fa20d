// SPDX-License-Identifier: GPL-3.0-or-later
#include "Katalog.h"

#include <array>

namespace {

// One row per catalogue entry: the name, the raw style bits that GetEgenskaber turns into a set
// through FromBits, and test results kept as ready-made text.
struct TKatalogPost {
    const char16_t* navn;
    std::uint32_t egenskaber;
    const char* gennemsnit50;
    const char* gennemsnitAndet;
    const char* bonus;
    const char* kvint;
};

// Row position is the catalogue index used everywhere: GetEgenskaber(1) and GetCompNavn(1) both
// read the second row.
constexpr std::array<TKatalogPost, AntalKatalog> kKatalog = {{
    {u"Anders", 0x210009, "258", "281", "83%", "46%"},
    {u"Bente", 0x12121, "257", "279", "81%", "44%"},
    {u"Carl", 0x11124, "253", "276", "82%", "44%"},
    {u"Dorthe", 0x1800A, "253", "276", "65%", "45%"},
    {u"Erik", 0x51011, "246", "269", "85%", "45%"},
    {u"Freja", 0x11A42, "244", "267", "66%", "44%"},
    {u"Gustav", 0xB9001, "241", "266", "66%", "49%"},
    {u"Hanne", 0x8C84, "240", "262", "83%", "45%"},
    {u"Ib", 0x140012, "234", "254", "72%", "41%"},
    {u"Jette", 0x24482, "234", "252", "42%", "37%"},
    {u"Kurt", 0x3FFA47, "229", "247", "58%", "35%"},
    {u"Lone", 0x124482, "228", "243", "52%", "29%"},
    {u"Mads", 0x10009, "258", "281", "81%", "46%"},
    {u"Nanna", 0x11141, "252", "274", "81%", "44%"},
    {u"Ole", 0x12484, "248", "271", "80%", "45%"},
    {u"Pia", 0x0, "244", "267", "80%", "45%"},
    {u"Rasmus", 0x91002, "242", "264", "65%", "48%"},
    {u"Signe", 0x81002, "239", "264", "65%", "48%"},
    {u"Torben", 0xB0012, "236", "260", "57%", "49%"},
    {u"Ulla", 0x14121, "243", "258", "73%", "28%"},
    {u"Viggo", 0x4484, "237", "253", "70%", "31%"},
    {u"Winnie", 0x128122, "226", "248", "54%", "43%"},
    {u"Yrsa", 0x16C002, "229", "242", "56%", "27%"},
    {u"Åse", 0x64482, "216", "233", "37%", "31%"},
}};

// Shared bound for all three lookups below; every index outside 0..AntalKatalog-1 takes their
// fallback path.
bool IKatalog(int index) {
    return index >= 0 && index < AntalKatalog;
}

} // namespace

TKviEgenskaber GetEgenskaber(int index) {
    // Any index outside the catalogue, not only -1, yields the person default set.
    if (!IKatalog(index)) return PersonEgenskaber;
    return TKviEgenskaber::FromBits(kKatalog[static_cast<std::size_t>(index)].egenskaber);
}

QString GetCompNavn(int index) {
    if (!IKatalog(index)) return {};
    return QString::fromUtf16(kKatalog[static_cast<std::size_t>(index)].navn);
}

void TestRes(int index, std::int32_t bonusKvi, std::string& gennemsnit, std::string& bonus,
             std::string& kvint) {
    if (!IKatalog(index)) return;
    const TKatalogPost& p = kKatalog[static_cast<std::size_t>(index)];
    // Only a bonus of exactly 50 selects the first average column; any other value selects the
    // second. For the first row, 50 gives "258" and the form's default of 100 gives "281".
    gennemsnit = bonusKvi == 50 ? p.gennemsnit50 : p.gennemsnitAndet;
    bonus = p.bonus;
    kvint = p.kvint;
}
