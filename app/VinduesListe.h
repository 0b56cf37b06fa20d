// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Tmainform;
class TKastForm;
class TSpillerForm;
class TMeldForm;
class TNavnForm;
class Tfilform;
class Tboxform;
class Turlform;
class Tversionform;
class TBilForm;
class Tinfoform;
class Tinfform;
class Tspform;

// The program's windows, each made once at start and kept to the end.
struct TVinduer {
    Tmainform* mainform = nullptr;
    TKastForm* KastForm = nullptr;
    TSpillerForm* SpillerForm = nullptr;
    TMeldForm* MeldForm = nullptr;
    TNavnForm* NavnForm = nullptr;
    Tfilform* filform = nullptr;
    Tboxform* boxform = nullptr;
    Turlform* urlform = nullptr;
    Tversionform* versionform = nullptr;
    TBilForm* BilForm = nullptr;
    Tinfoform* infoform = nullptr;
    Tinfform* infform = nullptr;
    Tspform* spform = nullptr;
};

TVinduer& Vinduer();
