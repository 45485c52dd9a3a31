/*
 * Frees a factor tree node with both subtrees, since each node owns its children.
 */
#include "kinds/basic/FactorTree.h"

wxIMPLEMENT_CLASS(FactorTree, wxObject);

FactorTree::FactorTree(int number, FactorTree* child1, FactorTree* child2)
    : child1(child1), child2(child2), number(number)
{
}

FactorTree::~FactorTree()
{
    delete child1;
    delete child2;
}
