/*
 * Checks the settings first and returns nullptr on any objection, then picks the scheme's class.
 * Closed hashing and Robin Hood both fall through to TUzavretaTabulka.
 */
#include "lab/NovaTabulka.h"

#include "lab/AdapterHesovania.h"
#include "lab/Kukucka.h"
#include "lab/Retazce.h"
#include "lab/UzavretaTabulka.h"

std::unique_ptr<TTabulkaLab> VytvorTabulku(const TNastavenieLab& N) {
    if (ChybaNastavenia(N))
        return nullptr;
    switch (N.Schema) {
    case TSchema::Povodna:
        return std::make_unique<TAdapterHesovania>(N);
    case TSchema::Retazce:
        return std::make_unique<TRetazce>(N);
    case TSchema::Kukucka:
        return std::make_unique<TKukucka>(N);
    case TSchema::Uzavreta:
    case TSchema::RobinHood:
        break;
    }
    return std::make_unique<TUzavretaTabulka>(N);
}
