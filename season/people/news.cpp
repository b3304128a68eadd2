#include "season/people/news.h"

TNews *TNews::New()
{
    // While a save is read the file's order is kept.
    return loadFlag == 1 ? list.Create() : list.CreateFirst();
}
