/*
 * Gives the four finals record classes their out-of-line constructors and destructors and
 * instantiates a registry for each, matching the header's extern template declarations.
 */
#include "world/records/finals.h"

TPlayoff::TPlayoff() = default;
TPlayoff::~TPlayoff() = default;
TPromotion::TPromotion() = default;
TPromotion::~TPromotion() = default;
TMasterPlayoff::TMasterPlayoff() = default;
TMasterPlayoff::~TMasterPlayoff() = default;
TMasterPromotion::TMasterPromotion() = default;
TMasterPromotion::~TMasterPromotion() = default;
template class Registry<TPlayoff>;
template class Registry<TPromotion>;
template class Registry<TMasterPlayoff>;
template class Registry<TMasterPromotion>;
