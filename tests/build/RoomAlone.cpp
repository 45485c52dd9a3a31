// The program that links one room's whole library with only the rooms under it: it runs nothing,
// and a call from the room to a room above or beside it is left undefined, so it fails to link.
int main()
{
    return 0;
}
