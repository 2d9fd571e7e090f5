/*
 * Registers the compiled-in resource collections, with a static flag that makes every later call
 * do nothing.
 */
#include "GUI/GUI_Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(deza_resources);
#ifdef DEZA_HAS_FONT_RESOURCES
    Q_INIT_RESOURCE(deza_fonts);
#endif
}

void InitDezaResources()
{
    static bool initialised = false;
    if (!initialised)
    {
        initialised = true;
        InitResourcesOnce();
    }
}
