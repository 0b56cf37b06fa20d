// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaadKommando.h"

#include "Traener.h"

#include <algorithm>
#include <cstdio>

namespace {

// Accepts only unsigned decimal digits, at most nine of them, so std::stol stays well inside the
// range of long. An empty string, a sign or a space gives false. `ud` is written before the range
// check, so a number out of range still changes it, e.g. "7" with the range 1..3 sets ud to 7 and
// returns false.
bool Heltal(const std::string& s, long lo, long hi, long& ud) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    ud = std::stol(s);
    return ud >= lo && ud <= hi;
}

// Reads a comma-separated list of category numbers into bits, with bit c - 1 for category c. An
// empty string means no category is used. A trailing or doubled comma leaves an empty piece, which
// Heltal rejects, so "1,,4" fails.
bool Kategorier(const std::string& s, std::uint16_t& brugt, std::string& fejl) {
    brugt = 0;
    if (s.empty()) return true;
    std::size_t start = 0;
    for (;;) {
        // On the last piece `komma` is npos, so `komma - start` wraps to a huge count and substr
        // takes the rest of the string.
        const std::size_t komma = s.find(',', start);
        long c = 0;
        if (!Heltal(s.substr(start, komma - start), 1, AntalMeld, c)) {
            fejl = "--brugt: the categories are numbers from 1 to 16, separated by commas";
            return false;
        }
        const auto bit = static_cast<std::uint16_t>(1u << (c - 1));
        // A repeated number is an error rather than being ignored, e.g. "3,3" names category 3
        // twice.
        if (brugt & bit) {
            fejl = "--brugt: category " + std::to_string(c) + " is named twice";
            return false;
        }
        brugt = static_cast<std::uint16_t>(brugt | bit);
        if (komma == std::string::npos) return true;
        start = komma + 1;
    }
}

// "304,57" for people, "304.57" for scripts.
std::string Tal(double v, int decimaler, bool komma) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimaler, v);
    std::string s = b;
    // A small negative value that rounds to zero at two decimals prints unsigned, e.g. -0.001
    // gives "-0.00", which becomes "0.00".
    if (s == "-0.00") s = "0.00";
    if (komma) std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace

namespace RaadKommando {

std::string Brug() {
    return "usage: kvint-raad --brugt 1,4,7,15 --oevre 12 --terninger 66613 --kast 2 [--point 57] "
           "[--bonus 100|50] [--kvint] [--json]\n"
           "       kvint-raad --help | --version\n"
           "  --brugt: the categories used (1-16, comma-separated, may be empty); --oevre: the "
           "upper sum so far; --terninger: five digits 1-6; --kast: throws taken, 1-3; --point: "
           "points on the sheet (0); --kvint: Kvint has been entered with points\n";
}

// --json and --kvint stand alone, and every other name takes the next argument as its value. A
// repeated name overwrites the earlier value. Fields of `v` may already be changed when false is
// returned. --bonus is optional and leaves bonusKvi at its default. The checks after the loop need
// the whole position, so they run only once every argument has been read.
bool Laes(const std::vector<std::string>& args, TRaadValg& v, std::string& fejl) {
    bool harBrugt = false, harOevre = false, harTern = false, harKast = false;
    long oevre = 0, point = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& navn = args[i];
        if (navn == "--json") {
            v.json = true;
            continue;
        }
        if (navn == "--kvint") {
            v.kvintMeldt = true;
            continue;
        }
        // A name with no value after it is reported by its kind, e.g. a final "--kast" gives
        // "--kast: a value is missing" and a final "foo" gives "unknown argument: foo".
        if (i + 1 >= args.size()) {
            fejl = navn.rfind("--", 0) == 0 ? navn + ": a value is missing"
                                            : "unknown argument: " + navn;
            return false;
        }
        const std::string& vaerdi = args[++i];
        long n = 0;
        if (navn == "--brugt") {
            if (!Kategorier(vaerdi, v.brugt, fejl)) return false;
            harBrugt = true;
        } else if (navn == "--oevre") {
            // 105 is five of each face in all six upper categories: 5 * (1 + 2 + ... + 6).
            if (!Heltal(vaerdi, 0, 105, oevre)) {
                fejl = "--oevre: a whole number from 0 to 105";
                return false;
            }
            harOevre = true;
        } else if (navn == "--terninger") {
            if (vaerdi.size() != AntalTern ||
                vaerdi.find_first_not_of("123456") != std::string::npos) {
                fejl = "--terninger: five digits from 1 to 6, like 66613";
                return false;
            }
            for (int d = 0; d < AntalTern; ++d)
                v.tern[static_cast<std::size_t>(d)] =
                    static_cast<std::uint8_t>(vaerdi[static_cast<std::size_t>(d)] - '0');
            harTern = true;
        } else if (navn == "--kast") {
            if (!Heltal(vaerdi, 1, 3, n)) {
                fejl = "--kast: 1, 2 or 3";
                return false;
            }
            v.kast = static_cast<int>(n);
            harKast = true;
        } else if (navn == "--point") {
            if (!Heltal(vaerdi, 0, 2000, point)) {
                fejl = "--point: a whole number from 0 to 2000";
                return false;
            }
        } else if (navn == "--bonus") {
            if (vaerdi != "100" && vaerdi != "50") {
                fejl = "--bonus: 100 or 50";
                return false;
            }
            v.bonusKvi = vaerdi == "100" ? 100 : 50;
        } else {
            fejl = "unknown argument: " + navn;
            return false;
        }
    }
    if (!harBrugt || !harOevre || !harTern || !harKast) {
        fejl = std::string("missing ") + (!harBrugt   ? "--brugt"
                                          : !harOevre ? "--oevre"
                                          : !harTern  ? "--terninger"
                                                      : "--kast");
        return false;
    }
    if (v.brugt == 0xFFFF) {
        fejl = "--brugt: all 16 categories are used, there is nothing to choose";
        return false;
    }
    // The upper sum can hold at most five dice of each used upper face. With categories 1 and 4
    // used this is 5 + 20 = 25, so --oevre 30 is rejected.
    int muligt = 0;
    for (int f = 1; f <= 6; ++f)
        if (v.brugt & (1 << (f - 1))) muligt += AntalTern * f;
    if (oevre > muligt) {
        fejl = "--oevre: " + std::to_string(oevre) +
               " is more than the upper categories used can give (" + std::to_string(muligt) + ")";
        return false;
    }
    // The points on the sheet include the upper sum, so they cannot be less than it.
    if (point < oevre) {
        fejl = "--point: less than the upper sum";
        return false;
    }
    if (v.kvintMeldt && !(v.brugt & (1 << (mKvint - 1)))) {
        fejl = "--kvint: Kvint (16) is not among the categories used";
        return false;
    }
    v.oevre = static_cast<int>(oevre);
    v.point = static_cast<int>(point);
    return true;
}

// The upper sum is capped at 63 to match the tables. Each choice's expected final total is the
// sheet's points plus the table's value of that choice. Its loss is the best value minus its own.
// Text output uses decimal commas and percentages, while JSON uses decimal points and chances as
// fractions with four decimals.
std::string Svar(const TRaadValg& v, const TPerfektTabel& tabel, const TAfledtTabel& chancer) {
    const int oevre = std::min(63, v.oevre);
    const TRaad r = Raad(tabel, v.brugt, oevre, v.tern, v.kast);
    // A bonus reached is added by the sheet only when the upper section is full.
    const bool bonusVenter = oevre >= 63 && (v.brugt & 0x3F) != 0x3F;
    // With the sum at 63 or more and an upper category still open, the bonus is not yet in
    // --point, so it is added to the totals shown here.
    const double point = v.point + (bonusVenter ? Bonus6 : 0);
    const TChancer c = Chancer(chancer, tabel, r, v.kvintMeldt);
    const std::vector<TValgPris> valg = Valgene(r);
    std::string ud;
    if (!v.json) {
        for (const TValgPris& p : valg) {
            std::string navn;
            if (p.meld) {
                navn = "meld ";
                navn += MeldingNavne[static_cast<std::size_t>(p.valg)];
            } else {
                const std::vector<std::uint8_t> b = Beholdt(v.tern, p.valg);
                // A hold that keeps no die is named as throwing all the dice again.
                navn = b.empty() ? "kast alle om" : "hold";
                for (const std::uint8_t d : b) (navn += " ") += std::to_string(d);
            }
            ud += navn + "  " + Tal(point + p.vaerdi, 2, true) + "  " +
                  Tal(r.bedstVaerdi - p.vaerdi, 2, true) + "\n";
        }
        ((ud += "chance for bonus  ") += Tal(100 * c.bonus, 2, true)) += " %\n";
        ((ud += "chance for kvint  ") += Tal(100 * c.kvint, 2, true)) += " %\n";
        return ud;
    }
    std::string holds, kategorier;
    for (const TValgPris& p : valg) {
        // The shared tail of every JSON entry carries the expected total and the loss, and closes
        // the object.
        std::string tal = "\"expected\": ";
        ((tal += Tal(point + p.vaerdi, 2, false)) += ", \"loss\": ") +=
            Tal(r.bedstVaerdi - p.vaerdi, 2, false);
        tal += "}";
        if (p.meld) {
            if (!kategorier.empty()) kategorier += ", ";
            ((kategorier += "{\"category\": ") += std::to_string(p.valg)) += ", \"name\": \"";
            ((kategorier += MeldingNavne[static_cast<std::size_t>(p.valg)]) += "\", ") += tal;
        } else {
            std::string terninger;
            for (const std::uint8_t d : Beholdt(v.tern, p.valg))
                (terninger += terninger.empty() ? "" : ",") += std::to_string(d);
            if (!holds.empty()) holds += ", ";
            (((holds += "{\"dice\": [") += terninger) += "], ") += tal;
        }
    }
    (((ud = "{\"holds\": [") += holds) += "], \"categories\": [") += kategorier;
    ((ud += "], \"bonus_chance\": ") += Tal(c.bonus, 4, false)) += ", \"kvint_chance\": ";
    (ud += Tal(c.kvint, 4, false)) += "}\n";
    return ud;
}

} // namespace RaadKommando
