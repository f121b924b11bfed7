#include "editor/EditorView.h"

#include "ui/ViewBase.h"

ViewBase* CreateEditorView(IViewController* menuController) { return new ViewBase(kViewEditor, menuController); }
