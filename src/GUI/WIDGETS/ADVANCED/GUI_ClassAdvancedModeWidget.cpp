#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"

CLASS_ADVANCED_MODE_WIDGET::CLASS_ADVANCED_MODE_WIDGET(QWidget* parent) : QFrame(parent) {}
