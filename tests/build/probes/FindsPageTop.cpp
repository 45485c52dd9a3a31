// Asks the page view where a page starts, by a declaration of its own: it links only in a room
// that the page view's room is under.
namespace PageViewGeometry
{
int PageTop(int i);
}

int SecondPageTop()
{
    return PageViewGeometry::PageTop(2);
}
