#pragma once
// The one door from the menus into the playground editor: the menu state makes the editor's
// page through it and sees nothing else of the editor.
class IViewController;
class ViewBase;

// A new, not yet created editor page (view type kViewEditor) bound to the menu controller; the
// caller owns it, pushes it and runs its Create.
ViewBase* CreateEditorView(IViewController* menuController);
