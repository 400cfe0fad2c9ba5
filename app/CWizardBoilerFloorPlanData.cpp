#include "app/CWizardBoilerFloorPlanData.h"

#include "components/specialties/SpecialtyCatalogues.h"
#include "data/PlantManufacturers.h"

CWizardBoilerFloorPlanData::CWizardBoilerFloorPlanData()
    : m_BoilerManufacturer(GetBoilerManufacturerOfType(m_BoilerType, 0)),
      m_IncludeCondensateNeutralizer(IsCondensingBoilerType(m_BoilerType) ? 1 : 0),
      m_NeutralizerManufacturer(GetCondensateNeutralizerManufacturerOfType(m_NeutralizerType))
{
}
