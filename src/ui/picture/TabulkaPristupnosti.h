// The picture of the table as an accessible table, for screen readers: one row per
// slot, the columns "Pozícia", "Obsah" and, in open hashing, "Reťazec", worded by
// picture/PopisTabulky.h from the table the picture shows at the moment it is asked
// (a screen reader may ask before any paint).
//
// The cells and the table's protocol are ui/widgets/PristupnaTabulka.h; here is only
// what the picture tells it. The cells live until the table is replaced (a new, opened
// or restored table, or none); within one table a cell keeps its place and reads the
// current words, so a screen reader can hold on to it across changes.
//
// Any widget that is also a TPlochaTabulky gets this interface.
#pragma once

class QWidget;

// Installs the factory that gives every such widget this interface; once is enough.
void InstalujPristupnostObrazka();
// The picture's table changed (or was replaced or ended): drops the cells of a
// replaced table and tells the accessibility layer.
void OznamZmenuTabulky(QWidget& Obraz);
// The focused cell moved (the cursor or a step shown): tells the accessibility layer.
void OznamFokusTabulky(QWidget& Obraz);
