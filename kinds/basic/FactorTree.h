#pragma once

#include <wx/object.h>

// One node of a binary factor tree. Child 1 is the tree of the number's largest proper divisor,
// child 2 the tree of the co-factor, its smallest prime factor; a leaf has neither. A node owns
// its children, so deleting the root frees the whole tree.
class FactorTree : public wxObject
{
public:
    FactorTree(int number, FactorTree* child1, FactorTree* child2);
    ~FactorTree() override;
    FactorTree(const FactorTree&) = delete;
    FactorTree& operator=(const FactorTree&) = delete;

    int GetNumber() const { return number; }
    void SetNumber(int value) { number = value; }
    FactorTree* GetChild1() const { return child1; }
    // Replaces the pointer only: the child held before is not deleted.
    void SetChild1(FactorTree* child) { child1 = child; }
    FactorTree* GetChild2() const { return child2; }
    void SetChild2(FactorTree* child) { child2 = child; }

private:
    FactorTree* child1;
    FactorTree* child2;
    int number;

    wxDECLARE_CLASS(FactorTree);
};
