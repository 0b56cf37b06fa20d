#include "PointVurder.h"

void TPointVurder::BeregnAntal() {
    antal_.fill(0);
    for (int i = 1; i <= AntalTern; ++i) {
        const std::uint8_t v = Kvi.Tern[i];
        if (v >= 1 && v <= 6) ++antal_[v];
    }
}

int TPointVurder::HoejesteMed(int n, int ikke) const {
    for (int v = 6; v >= 1; --v)
        if (v != ikke && antal_[static_cast<std::size_t>(v)] >= n) return v;
    return 0;
}

bool TPointVurder::Alle(std::initializer_list<int> faces) const {
    for (const int v : faces)
        if (antal_[static_cast<std::size_t>(v)] == 0) return false;
    return true;
}

std::int32_t TPointVurder::Ens2() const {
    if (Brugt(mPar1)) return -1;
    return 2 * HoejesteMed(2);
}

std::int32_t TPointVurder::Par2() const {
    if (Brugt(mPar2)) return -1;
    const int v = HoejesteMed(2);
    if (v == 0) return 0;
    for (int w = v - 1; w >= 1; --w)
        if (antal_[static_cast<std::size_t>(w)] >= 2) return 2 * v + 2 * w;
    return 0;
}

std::int32_t TPointVurder::Ens3() const {
    if (Brugt(mEns3)) return -1;
    return 3 * HoejesteMed(3);
}

std::int32_t TPointVurder::Ens4() const {
    if (Brugt(mEns4)) return -1;
    return 4 * HoejesteMed(4);
}

std::int32_t TPointVurder::Lille() const {
    if (Brugt(mLille)) return -1;
    return Alle({1, 2, 3, 4}) ? 10 : 0;
}

std::int32_t TPointVurder::Stor() const {
    if (Brugt(mStor)) return -1;
    return Alle({3, 4, 5, 6}) ? 18 : 0;
}

std::int32_t TPointVurder::Royal() const {
    if (Brugt(mRoyal)) return -1;
    if (Alle({2, 3, 4, 5, 6})) return 20;
    return Alle({1, 2, 3, 4, 5}) ? 15 : 0;
}

std::int32_t TPointVurder::FuldtHus() const {
    if (Brugt(mFuldtHus)) return -1;
    const int v = HoejesteMed(3);
    if (v == 0) return 0;
    const int w = HoejesteMed(2, v);
    return w == 0 ? 0 : 3 * v + 2 * w;
}

std::int32_t TPointVurder::Chance() const {
    if (Brugt(mChance)) return -1;
    std::int32_t sum = 0;
    for (int v = 1; v <= 6; ++v) sum += v * antal_[static_cast<std::size_t>(v)];
    return sum;
}

std::int32_t TPointVurder::Kvint() const {
    if (Brugt(mKvint)) return -1;
    for (int v = 1; v <= 6; ++v)
        if (antal_[static_cast<std::size_t>(v)] == 5) return BonusKvi() + 5 * v;
    return 0;
}

std::int32_t TPointVurder::Point(int nr) const {
    switch (nr) {
    case mEnere:
    case mToere:
    case mTreere:
    case mFirere:
    case mFemmere:
    case mSeksere:
        return Oevre(nr);
    case mPar1:
        return Ens2();
    case mPar2:
        return Par2();
    case mEns3:
        return Ens3();
    case mEns4:
        return Ens4();
    case mLille:
        return Lille();
    case mStor:
        return Stor();
    case mRoyal:
        return Royal();
    case mFuldtHus:
        return FuldtHus();
    case mChance:
        return Chance();
    case mKvint:
        return Kvint();
    default:
        return 0;
    }
}

void TPointVurder::SetYMPoint() {
    BeregnAntal();
    for (int nr = 1; nr <= AntalMeld; ++nr) Kvi.YM[static_cast<std::size_t>(nr)] = Point(nr);
    Kvi.KviNr = 0;
}

void TPointVurder::HentMeldInfo() {
    if (!OnHentInfo) return;
    for (int nr = 1; nr <= AntalMeld; ++nr)
        OnHentInfo(this, static_cast<std::uint8_t>(nr), Kvi.YM[static_cast<std::size_t>(nr)]);
}
