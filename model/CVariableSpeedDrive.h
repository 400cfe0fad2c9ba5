// A variable-speed drive: the separate component that drives one motor of a motorised component
// (drive type 2). It sits inside that component through a physical connection and takes its tag
// from it.
//
// Only what the component base calls is declared here; the controls family defines the class
// (its fields, defaults, selection, terminals and the rest of its operations).
#pragma once

#include "model/CComponent.h"

class CVariableSpeedDrive : public CComponent {
    DECLARE_DYNAMIC(CVariableSpeedDrive)

public:
    // A new drive of the project with its defaults, not inserted.
    explicit CVariableSpeedDrive(CProject* project);

    // Ties the drive to the component whose motor it drives.
    void SetHost(CComponent* host);
    // The index of the motor of that component that the drive drives.
    void SetMotorIndex(int motor);
    int GetMotorIndex() const;
    CComponent* GetDriveHost() const { return m_pHost; }

private:
    CComponent* m_pHost = nullptr; // the component whose motor it drives; not owned
    int m_MotorIndex = -1;         // that component's motor; -1 until set
};
