/*
 * Hides the Editor class from callers behind a ViewBase pointer.
 */
#include "editor/EditorView.h"

#include "editor/Editor.h"

ViewBase* CreateEditorView(IViewController* menuController) { return new Editor(kViewEditor, menuController); }
