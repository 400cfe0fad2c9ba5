// Every component family, one line each: FAMILY(<Name>) for the family in components/<name>/,
// whose Register<Name>.h declares Get<Name>Family(). The build reads this list too: it adds
// each family's folder and library and each family's symbol source (resources/symbols/<name>.txt
// when there is one), so a new family edits no other shared file.
FAMILY(Specialties)
FAMILY(Pipes)
FAMILY(Pumps)
