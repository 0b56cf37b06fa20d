// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointTavle.h"

#include "Skema.h"

namespace {

// Writes entries into the score sheet's grids and the top-5 grid by flat cell index, and ranks
// participants by their points. Each category takes five consecutive cells, and the turn number
// picks the cell within them.
QString Tal(std::int64_t v) {
    return QString::number(v);
}

std::size_t I(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

TPointTavle::TPointTavle(TSkema* oevre, TSkema* sum, TSkema* nedre, TSkema* total, TSkema* top)
    : oevre_(oevre), sum_(sum), nedre_(nedre), total_(total), top_(top) {}

void TPointTavle::Meldt(std::uint8_t tur, std::uint8_t melding, std::int32_t point,
                        std::int32_t sum6, std::int32_t bonus, std::int32_t sum,
                        bool bonusTid) const {
    if (melding >= 1 && melding <= 6) {
        // Upper categories 1..6 go to cell 5*melding+tur: category 3 for participant 2 is cell 17.
        // The bonus sits five cells past the upper sum.
        oevre_->TekstFelt(5 * melding + tur, Tal(point));
        sum_->TekstFelt(tur, Tal(sum6));
        if (bonusTid) sum_->TekstFelt(tur + 5, Tal(bonus));
    } else if (melding >= 7 && melding <= 16) {
        // Lower categories 7..16 start again at the top of their own grid, so category 9 for
        // participant 1 is cell 11. Any other value updates only the total.
        nedre_->TekstFelt(5 * (melding - 7) + tur, Tal(point));
    }
    total_->TekstFelt(tur, Tal(sum));
}

void TPointTavle::VisTop(const TTopFem& top) const {
    // Stops at the first entry without points. Entries 1..5 fill cells 2..11 as name and points
    // pairs.
    for (int i = 1; i <= 5 && top[I(i)].Point > 0; ++i) {
        top_->TekstFelt(2 * i, top[I(i)].Navn);
        top_->TekstFelt(2 * i + 1, Tal(top[I(i)].Point));
    }
}

void TPointTavle::Placer(const TPladser& point, int antal, TPladser& plads) {
    // har marks the participants already given a rank, so each pass picks the best one still
    // unranked.
    std::array<bool, MaxSA + 1> har{};
    for (int rang = 1; rang <= antal; ++rang) {
        int bedst = 0;
        for (int i = 1; i <= antal; ++i) {
            if (har[I(i)]) continue;
            // Using >= lets a later participant win a tie, so the higher participant number ranks
            // first on equal points.
            if (bedst == 0 || point[I(i)] >= point[I(bedst)]) bedst = i;
        }
        har[I(bedst)] = true;
        plads[I(bedst)] = rang;
    }
}
