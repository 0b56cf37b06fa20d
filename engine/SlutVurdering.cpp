#include "SlutVurdering.h"

void TSlutVurdering::SetKviStil(TKviEgenskaber stil) {
    kviStil_ = stil;
    for (int p = 1; p <= MaxSA; ++p) Kvi.SpilStil[static_cast<std::size_t>(p)] = stil;
}
