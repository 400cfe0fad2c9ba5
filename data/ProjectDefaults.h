// The global defaults: one process-wide copy of the settings that a project shares with them
// (ProjectSharedSettings), which a new project takes and "store as defaults" copies back.
// Settings that each project starts afresh (project name and location, load method, scales,
// colour scheme, annotation items, coordination masks, orientation of north, load seasons,
// prevent modification) have no default. The per-component-type defaults live in
// ProjectComponentDefaults.
//
// The holder starts with the factory values; after that it changes only through
// CProject::StoreAsDefaults and through reading the settings profile. User-interface thread only.
#pragma once

#include "model/project/ProjectSharedSettings.h"

struct ProjectDefaults : ProjectSharedSettings {
    // Factory values: a project's, with the annotation fonts built (and measured), the factory
    // outside air, and every coordination bit that may become a default (1, 2, 8, 16, 32, 64;
    // a project takes those it allows).
    ProjectDefaults();
};

// The process-wide global defaults, built with the factory values on first use.
ProjectDefaults& GetProjectDefaults();
