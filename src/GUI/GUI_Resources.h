#ifndef GUI_RESOURCES_H
#define GUI_RESOURCES_H

// Registers the compiled-in resources (style sheets, icons, logos, fonts,
// licence texts). The GUI is a static library, so its resources are not
// registered by themselves; this runs before anything reads ":/...".
void InitDezaResources();

#endif // GUI_RESOURCES_H
