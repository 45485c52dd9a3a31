// Reads the table of every kind by a declaration of its own, as an arithmetic file might to find
// another kind: it links only in a room that the table's room is under.
namespace KindTable
{
void Install();
}

void InstallEveryKind()
{
    KindTable::Install();
}
