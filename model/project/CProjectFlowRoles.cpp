// Flow-role resolution: the roles the connection table leaves undetermined are settled, season
// by season, by passes of local rules (a connector carries flow from one end to the other, a
// two-port component passes it through, tees split and join), and the short pipe between two
// closely spaced hydronic tees gets its direction written.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"

namespace {

// The bit of a connector's flag byte that marks a direction the project wrote itself.
constexpr BYTE AutomaticDirectionFlag = 0x04;

bool TagIs(const CProjectDispObj* obj, WORD tag)
{
    return obj && obj->m_ClassTag == tag;
}

bool IsMixingBlock(const CComponent* c)
{
    return TagIs(c, ClassTag::RadiantMixingBlock) || TagIs(c, ClassTag::SemmetMixingBlock);
}

} // namespace

void CProject::ResolveFlowRoles()
{
    const int size = static_cast<int>(m_ConnectInfoArray.GetSize());
    CConnectInfo* table = m_ConnectInfoArray.GetData();
    auto role = [&](int r, int s) -> BYTE& { return table[r].m_FlowRole[s]; };
    auto direction = [&](int r, int s) -> BYTE {
        return table[r].m_pConnector ? table[r].m_pConnector->m_FlowDirection[s] : BYTE{0};
    };
    // Both linked records have connectors whose direction for the season is "Automatic".
    auto automaticLinks = [&](const CConnectInfo& info, int s) {
        if (info.m_LinkArray.GetSize() != 2)
            return false;
        for (const int l : info.m_LinkArray) {
            if (!table[l].m_pConnector || table[l].m_pConnector->m_FlowDirection[s] != FlowDirection::Automatic)
                return false;
        }
        return true;
    };

    for (int s = 0; s < 2; ++s) {
        int phase = 0;
        // Every pass of phase 0 that changes nothing is followed by at most six more before the
        // season ends, and a pass that changes something settles a role for good; a component
        // whose own propagation reports changes it did not make could keep the phases cycling,
        // so the passes are bounded by the roles there are to settle.
        long passesLeft = 7L * (size + 2);
        for (;;) {
            bool allResolved = true;
            int changes = 0;
            for (int r = 0; r < size; ++r) {
                CConnectInfo& info = table[r];
                if (info.m_FlowRole[s] != 0 || info.m_nPort == -1)
                    continue;
                allResolved = false;
                if (phase >= 6) {
                    allResolved = true;
                    continue;
                }
                CComponent* c = info.m_pComponent;
                if (!c)
                    continue;
                // The 3-way valves refresh their port roles here once their family defines them.
                const INT_PTR linkCount = info.m_LinkArray.GetSize();
                const int l1 = linkCount > 0 ? info.m_LinkArray[0] : -1;
                const int l2 = linkCount > 1 ? info.m_LinkArray[1] : -1;
                const BYTE u1 = l1 >= 0 ? role(l1, s) : BYTE{0};
                const BYTE u2 = l2 >= 0 ? role(l2, s) : BYTE{0};
                auto set = [&](BYTE value) {
                    info.m_FlowRole[s] = value;
                    ++changes;
                };

                switch (phase) {
                case 0: {
                    if (!info.m_pConnector)
                        break;
                    const int partner = r ^ 1;
                    const BYTE p = role(partner, s);
                    const bool twoLinksAre = linkCount == 2;
                    switch (p) {
                    case 0: {
                        const BYTE d = info.m_pConnector->m_FlowDirection[s];
                        const int first = r & ~1;
                        const int second = r | 1;
                        if (d == FlowDirection::StartToEnd) {
                            role(first, s) = ConnectFlow::Leaves;
                            role(second, s) = ConnectFlow::Enters;
                            ++changes;
                        } else if (d == FlowDirection::EndToStart) {
                            role(first, s) = ConnectFlow::Enters;
                            role(second, s) = ConnectFlow::Leaves;
                            ++changes;
                        } else if (d == FlowDirection::Dual || d == FlowDirection::None) {
                            role(first, s) = role(second, s) =
                                d == FlowDirection::Dual ? ConnectFlow::Dual : ConnectFlow::NoFlow;
                            ++changes;
                        } else if (d == FlowDirection::Automatic) {
                            ApplyCommonPipeRule(s, r);
                        }
                        break;
                    }
                    case ConnectFlow::Enters:
                        set(twoLinksAre && u1 == ConnectFlow::Leaves && u2 == ConnectFlow::Leaves
                                ? ConnectFlow::Enters
                                : ConnectFlow::Leaves);
                        break;
                    case ConnectFlow::Leaves:
                        set(twoLinksAre && u1 == ConnectFlow::Enters && u2 == ConnectFlow::Enters
                                ? ConnectFlow::Leaves
                                : ConnectFlow::Enters);
                        break;
                    default:
                        set(p);
                        break;
                    }
                    break;
                }
                case 1: {
                    if (linkCount == 1) {
                        if (u1 == ConnectFlow::Enters)
                            set(ConnectFlow::Leaves);
                        else if (u1 == ConnectFlow::Leaves)
                            set(ConnectFlow::Enters);
                        else if (u1 != 0)
                            set(u1);
                    } else if (linkCount == 2) {
                        // Rows u1, columns u2 (0-4); 0 nothing, 5 tie-break A, 6 tie-break B.
                        static constexpr BYTE Table[5][5] = {
                            {0, 0, 0, 0, 0}, {0, 2, 5, 2, 2}, {0, 6, 1, 1, 1}, {0, 2, 1, 3, 3}, {0, 2, 1, 3, 4},
                        };
                        const BYTE v = u1 <= 4 && u2 <= 4 ? Table[u1][u2] : BYTE{0};
                        if (v >= 1 && v <= 4) {
                            set(v);
                        } else if ((v == 5 || v == 6) && table[l1].m_pConnector && table[l2].m_pConnector) {
                            const BYTE d1 = direction(l1, s);
                            const BYTE d2 = direction(l2, s);
                            const bool firstAutomatic = d1 == 0 && (d2 == 1 || d2 == 2);
                            const bool secondAutomatic = (d1 == 1 || d1 == 2) && d2 == 0;
                            if (firstAutomatic)
                                set(v == 5 ? ConnectFlow::Leaves : ConnectFlow::Enters);
                            else if (secondAutomatic)
                                set(v == 5 ? ConnectFlow::Enters : ConnectFlow::Leaves);
                        }
                    } else {
                        changes += c->PropagatePortDirections(s);
                    }
                    break;
                }
                case 2: {
                    if (!(TagIs(c, ClassTag::TeePipeHydronic) || TagIs(c, ClassTag::TeePipeDomestic)) ||
                        !automaticLinks(info, s))
                        break;
                    // The branch that carries the flow (known role) and the one that does not.
                    int known = -1, other = -1;
                    if (u1 == 0 && (u2 == ConnectFlow::Enters || u2 == ConnectFlow::Leaves)) {
                        known = l2;
                        other = l1;
                    } else if (u2 == 0 && (u1 == ConnectFlow::Enters || u1 == ConnectFlow::Leaves)) {
                        known = l1;
                        other = l2;
                    }
                    if (known >= 0 && !LeadToSameTerminal(s, known, r) && LeadToSameTerminal(s, known, other))
                        set(role(known, s) == ConnectFlow::Enters ? ConnectFlow::Leaves : ConnectFlow::Enters);
                    break;
                }
                case 3:
                    // The 3-way valve rule takes the valve's port-role code, which comes with the
                    // valve family; until then no valve settles a role here.
                    break;
                case 4:
                    if (!automaticLinks(info, s))
                        break;
                    if ((u1 == ConnectFlow::NoFlow && u2 == 0) || (u1 == 0 && u2 == ConnectFlow::NoFlow))
                        set(ConnectFlow::NoFlow);
                    else if ((u1 == ConnectFlow::Dual && u2 == 0) || (u1 == 0 && u2 == ConnectFlow::Dual))
                        set(ConnectFlow::Dual);
                    break;
                case 5:
                    if (info.m_pConnector && info.m_pConnector->m_FlowDirection[s] == FlowDirection::Automatic &&
                        !info.m_pConnector->m_pEndComponent)
                        info.m_FlowRole[s] = ConnectFlow::NoFlow; // an open end: not counted as a change
                    break;
                default:
                    break;
                }
            }
            if (allResolved)
                break;
            if (--passesLeft <= 0) {
                m_bNetworkUnsettled = true;
                break;
            }
            if (phase == 0 || changes == 0)
                ++phase;
            else
                phase = 0;
        }

        for (int k = 0; k < static_cast<int>(m_ConnectorArray.GetSize()) && 2 * k + 1 < size; ++k)
            m_ConnectorArray[k]->SetComputedFlow(s, role(2 * k, s), role(2 * k + 1, s));
    }
}

// The common pipe between two hydronic tees: a direction for the season, decided by what the
// tees' other legs lead to, written into the connector (undoable). No role is set here; the
// partner record's visit applies the direction.
void CProject::ApplyCommonPipeRule(int season, int r)
{
    const int s = season;
    CConnectInfo* table = m_ConnectInfoArray.GetData();
    const CConnectInfo& info = table[r];
    CConnector* connector = info.m_pConnector;
    if (!connector || !TagIs(connector->m_pStartComponent, ClassTag::TeePipeHydronic) ||
        !TagIs(connector->m_pEndComponent, ClassTag::TeePipeHydronic))
        return;
    const int partner = r ^ 1;
    int legs[4];
    int count = 0;
    for (const int record : {r, partner}) {
        for (const int l : table[record].m_LinkArray) {
            if (count == 4)
                return;
            legs[count++] = l;
        }
    }
    if (count != 4)
        return;
    for (const int l : legs) {
        if (!table[l].m_pConnector)
            return;
    }
    auto far = [&](int leg) -> const CConnectInfo& { return table[legs[leg] ^ 1]; };
    auto ownTee = [](int leg) { return leg < 2; };

    BYTE dir = 0;
    if (m_OptionFlags & ProjectOption::PrimarySecondaryDesign) {
        int loadLeg = -1;
        for (int leg = 0; leg < 4 && loadLeg < 0; ++leg) {
            const CConnectInfo& f = far(leg);
            if (f.m_pComponent && f.m_pComponent->IsHydronicLoadAt(s, f.m_nPort))
                loadLeg = leg;
        }
        if (loadLeg < 0 || far(loadLeg).m_FlowRole[s] != ConnectFlow::Leaves)
            return;
        const CComponent* load = far(loadLeg).m_pComponent;
        const int otherStart = ownTee(loadLeg) ? 2 : 0;
        for (int leg = otherStart; leg < otherStart + 2; ++leg) {
            const CConnectInfo& f = far(leg);
            if (!TagIs(f.m_pComponent, ClassTag::Pump) || f.m_FlowRole[s] != ConnectFlow::Enters)
                continue;
            const int outlet = FindConnectInfo(f.m_pComponent, 1);
            if (outlet < 0 || !table[outlet].m_pConnector)
                continue;
            const CConnectInfo& across = table[outlet ^ 1];
            if (across.m_pComponent == load && across.m_FlowRole[s] == ConnectFlow::Enters) {
                dir = ownTee(loadLeg) ? FlowDirection::EndToStart : FlowDirection::StartToEnd;
                break;
            }
        }
    } else if (m_OptionFlags & ProjectOption::InjectionSecondaryDesign) {
        int port3Leg = -1, port2Leg = -1;
        for (int leg = 0; leg < 4; ++leg) {
            const CConnectInfo& f = far(leg);
            if (!TagIs(f.m_pComponent, ClassTag::SemmetMixingBlock))
                continue;
            if (f.m_nPort == 3)
                port3Leg = leg;
            else if (f.m_nPort == 2)
                port2Leg = leg;
        }
        if (port3Leg < 0 || port2Leg < 0 || far(port3Leg).m_pComponent != far(port2Leg).m_pComponent)
            return;
        dir = ownTee(port3Leg) && !ownTee(port2Leg) ? FlowDirection::EndToStart : FlowDirection::StartToEnd;
    } else {
        int outLeg = -1;
        for (int leg = 0; leg < 4 && outLeg < 0; ++leg) {
            const CConnectInfo& f = far(leg);
            if (IsMixingBlock(f.m_pComponent) && f.m_FlowRole[s] == ConnectFlow::Leaves)
                outLeg = leg;
        }
        if (outLeg < 0)
            return;
        const CComponent* block = far(outLeg).m_pComponent;
        const int otherStart = ownTee(outLeg) ? 2 : 0;
        for (int leg = otherStart; leg < otherStart + 2; ++leg) {
            const CConnectInfo& f = far(leg);
            if (f.m_pComponent == block && f.m_FlowRole[s] == ConnectFlow::Enters) {
                dir = ownTee(outLeg) ? FlowDirection::EndToStart : FlowDirection::StartToEnd;
                break;
            }
        }
    }
    if (dir == 0)
        return;
    AddConnectorModifyUndo(connector);
    connector->m_FlowDirection[s] = dir;
    connector->m_EquipmentFlags |= AutomaticDirectionFlag;
}

bool CProject::LeadToSameTerminal(int season, int a, int b)
{
    const int s = season;
    struct Terminal {
        CComponent* component = nullptr;
        bool load = false;
        bool source = false;
        BYTE side = 0;
    };
    auto terminalAt = [&](int node) {
        Terminal t;
        t.component = GetConnectInfoComponent(node);
        if (!t.component)
            return t;
        const int q = GetConnectInfoPort(node);
        t.load = t.component->IsHydronicLoadAt(s, q) || t.component->IsHotWaterUseAt(s, q);
        t.source = t.component->IsHydronicSourceAt(s, q) || t.component->IsHotWaterSourceAt(s, q);
        t.side = t.component->GetConnectPointFlowRole(q);
        return t;
    };
    // Walks out of the record in tee mode; visit answers true to stop the walk at a terminal.
    auto walk = [&](int start, auto visit) {
        CMyArray<int, int> path;
        if (StartPathAt(s, path, start, 0, 1) == 0)
            return -1;
        if (path.GetSize() < 2)
            return -1;
        for (INT_PTR i = 1; i < path.GetSize(); ++i) {
            const Terminal t = terminalAt(path[i]);
            if (t.load || t.source) {
                const int verdict = visit(t);
                if (verdict >= 0)
                    return verdict;
                continue;
            }
            ExtendPath(s, path, static_cast<int>(i), false, 0, 1);
        }
        return -2;
    };

    int marks = 0;
    const CComponent* last = nullptr;
    if (walk(a, [&](const Terminal& t) {
            if (t.load && (t.side == 1 || t.side == 2))
                marks |= t.side == 1 ? 0x01 : 0x02;
            if (t.source && (t.side == 1 || t.side == 2))
                marks |= t.side == 1 ? 0x10 : 0x20;
            if (t.side == 1 || t.side == 2)
                last = t.component;
            return -1;
        }) == -1)
        return false;
    if (!last)
        return false;

    const int verdict = walk(b, [&](const Terminal& t) {
        const bool same = t.component == last;
        if (t.load && t.side == 1) {
            if (same && marks == 0x02)
                return 1;
            if (marks == 0x20)
                return 0;
        } else if (t.load && t.side == 2) {
            if (same && marks == 0x01)
                return 1;
            if (marks == 0x10)
                return 0;
        } else if (t.source && t.side == 2) {
            if (same && marks == 0x10)
                return 1;
            if (marks == 0x01)
                return 0;
        } else if (t.source && t.side == 1) {
            if (same && marks == 0x20)
                return 1;
            if (marks == 0x02)
                return 0;
        }
        return -1;
    });
    return verdict == 1;
}
