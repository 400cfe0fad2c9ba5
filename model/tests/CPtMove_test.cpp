#include "model/CPtMove.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Y = static_cast<int>(0x80000000u);

} // namespace

TEST(CPtMove, Constructors)
{
    const CPtMove standard;
    EXPECT_EQ(standard.m_Code, -1);
    EXPECT_EQ(standard.m_Marker, 255);
    EXPECT_EQ(standard.m_Distance, 0.1);

    const CPtMove two(5, 3);
    EXPECT_EQ(two.m_Code, 5);
    EXPECT_EQ(two.m_Marker, 3);
    EXPECT_EQ(two.m_Distance, 0.1);

    const CPtMove three(Y | 2, 4, 7.5);
    EXPECT_EQ(three.m_Code, Y | 2);
    EXPECT_EQ(three.m_Marker, 4);
    EXPECT_EQ(three.m_Distance, 7.5);

    // Growing an array makes default moves.
    CPtMoveArray moves;
    moves.SetSize(2);
    EXPECT_EQ(moves[1].m_Code, -1);
    EXPECT_EQ(moves[1].m_Marker, 255);
    EXPECT_EQ(moves[1].m_Distance, 0.1);
}

// Every operation on both axes, with operands whose x and y values are all different so that a
// wrong field shows: current c = (1, 2), d = 0.5, P = (10, 20), Q = (30, 40),
// R = (100, 200, 300, 400), S = (500, 600, 700, 800).
TEST(CPtMove, EveryOperationOnBothAxes)
{
    const CPointD P(10, 20);
    const CPointD Q(30, 40);
    const CRectD R(100, 200, 300, 400);
    const CRectD S(500, 600, 700, 800);
    const double d = 0.5;

    struct Case {
        int k;
        double x; // new x for code k
        double y; // new y for code 0x80000000 | k
    };
    const Case cases[] = {
        {0, 0.5, 1.5},     // c - d
        {1, 1.5, 2.5},     // c + d
        {2, 0.5, 0.5},     // d
        {3, 10, 20},       // P
        {4, 9.5, 19.5},    // P - d
        {5, 10.5, 20.5},   // P + d
        {6, 30, 40},       // Q
        {7, 29.5, 39.5},   // Q - d
        {8, 30.5, 40.5},   // Q + d
        {9, 100, 200},     // R low (left, top)
        {10, 99.5, 199.5}, // R low - d
        {11, 300, 400},    // R high (right, bottom)
        {12, 300.5, 400.5},
        {13, 500, 600},    // S low
        {14, 499.5, 599.5},
        {15, 700, 800},    // S high
        {16, 700.5, 800.5},
        {17, 100, 200},    // min(R low, S low) = R low here
        {18, 99.5, 199.5},
        {19, 700, 800},    // max(R high, S high) = S high here
        {20, 700.5, 800.5},
        {21, 20, 30},      // P + (Q - P) / 2: 10 + 10, 20 + 10
        {22, 65, 120},     // R low + (Q - R low) / 2: 100 - 35, 200 - 80
        {23, 165, 220},    // R high + (Q - R high) / 2: 300 - 135, 400 - 180
        {24, 255, 310},    // S low + (P - S low) / 2: 500 - 245, 600 - 290
        {25, 355, 410},    // S high + (P - S high) / 2: 700 - 345, 800 - 390
        {26, 400, 500},    // R low + (S high - R low) / 2: 100 + 300, 200 + 300
        {27, 400, 500},    // R high + (S low - R high) / 2: 300 + 100, 400 + 100
    };
    for (const Case& c : cases) {
        CPointD onX(1, 2);
        CPtMove(c.k, 0, d).Apply(onX, P, Q, R, S);
        EXPECT_EQ(onX.x, c.x) << "code " << c.k;
        EXPECT_EQ(onX.y, 2) << "code " << c.k;

        CPointD onY(1, 2);
        CPtMove(Y | c.k, 0, d).Apply(onY, P, Q, R, S);
        EXPECT_EQ(onY.x, 1) << "code Y|" << c.k;
        EXPECT_EQ(onY.y, c.y) << "code Y|" << c.k;
    }
}

TEST(CPtMove, MinimumAndMaximumTakeEitherRectangle)
{
    const CPointD P(0, 0);
    // S lower than R on the low side, R higher on the high side.
    const CRectD R(5, 6, 50, 60);
    const CRectD S(1, 2, 40, 45);
    CPointD c(0, 0);
    CPtMove(17, 0, 1).Apply(c, P, P, R, S);
    EXPECT_EQ(c.x, 1); // S.left
    CPtMove(Y | 18, 0, 1).Apply(c, P, P, R, S);
    EXPECT_EQ(c.y, 1); // S.top - 1
    CPtMove(19, 0, 1).Apply(c, P, P, R, S);
    EXPECT_EQ(c.x, 50); // R.right
    CPtMove(Y | 20, 0, 1).Apply(c, P, P, R, S);
    EXPECT_EQ(c.y, 61); // R.bottom + 1
}

TEST(CPtMove, EdgeCases)
{
    const CRectD none(0, 0, 0, 0);

    // y = P.y + d = 4 + 2; x kept.
    CPointD c(1, 1);
    CPtMove(Y | 5, 0, 2).Apply(c, CPointD(3, 4), CPointD(0, 0), none, none);
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(c.y, 6);

    // Equal highs: S.right is taken (only the sign of zero can tell them apart).
    c = CPointD(1, 1);
    CPtMove(19, 0, 0).Apply(c, c, c, CRectD(0, 0, 0.0, 0), CRectD(0, 0, -0.0, 0));
    EXPECT_EQ(c.x, 0.0);
    EXPECT_TRUE(std::signbit(c.x));

    // Midway between R.left 0 and S.right 10.
    c = CPointD(1, 1);
    CPtMove(26, 0, 0).Apply(c, c, c, CRectD(0, 0, 4, 4), CRectD(6, 6, 10, 10));
    EXPECT_EQ(c.x, 5);
    EXPECT_EQ(c.y, 1);

    // Codes outside 0-27 on either axis change nothing.
    for (const int code : {28, Y | 28, -1, 0x40000001, 1000}) {
        c = CPointD(1, 1);
        CPtMove(code, 0, 5).Apply(c, CPointD(9, 9), CPointD(9, 9), CRectD(9, 9, 9, 9), CRectD(9, 9, 9, 9));
        EXPECT_EQ(c.x, 1) << code;
        EXPECT_EQ(c.y, 1) << code;
    }
}

TEST(CPtMove, ConnectionEndUseCollapsesReferencesToTheCurrentPoint)
{
    // With P = Q = c and R = S the rectangle at c, only the distances count: code 20 is
    // c + d and code 0x80000016 (22) is midway between c and c.
    CPointD c(3, 7);
    const CRectD at(c, c);
    CPtMove(20, 0, 2).Apply(c, c, c, at, at);
    EXPECT_EQ(c.x, 5);
    const CRectD at2(c, c);
    CPtMove(Y | 22, 0, 2).Apply(c, c, c, at2, at2);
    EXPECT_EQ(c.y, 7);
}

TEST(CPtMoveArray, OffsetMovesOnlyAbsoluteMoves)
{
    CPtMoveArray moves;
    CPtMove m;
    moves.Add(m = CPtMove(2, 1, 10));      // absolute x: + 1
    moves.Add(m = CPtMove(Y | 2, 2, 20));  // absolute y: + 2
    moves.Add(m = CPtMove(1, 3, 30));      // relative x: stays
    moves.Add(m = CPtMove(Y | 1, 4, 40));  // relative y: stays
    moves.Add(m = CPtMove(Y | 3, 5, 50));  // y to P: stays
    moves.Add(m = CPtMove(-1, 6, 60));     // no move: stays
    moves.Offset(1, 2);

    const double expected[] = {11, 22, 30, 40, 50, 60};
    ASSERT_EQ(moves.GetSize(), 6);
    for (INT_PTR i = 0; i < moves.GetSize(); ++i) {
        EXPECT_EQ(moves[i].m_Distance, expected[i]) << i;
        EXPECT_EQ(moves[i].m_Marker, i + 1) << i; // order and markers untouched
    }
}
