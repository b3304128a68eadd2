/*
 * Holds the one compiled copy of the news and article registries.
 */
#include "world/records/news.h"

TNews::TNews() = default;
TNews::~TNews() = default;
TArticle::TArticle() = default;
TArticle::~TArticle() = default;
template class Registry<TNews>;
template class Registry<TArticle>;
