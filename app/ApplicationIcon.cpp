#include "app/ApplicationIcon.h"

const char* GetApplicationIconSvg()
{
    return R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="2" y="2" width="60" height="60" rx="12" fill="#204a87"/>
  <path d="M6 38 H18 M32 24 V12 H58" fill="none" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="32" cy="38" r="14" fill="#ffffff"/>
  <path d="M32 26 L24 41 H40 Z" fill="#204a87"/>
  <path d="M14 56 H50" stroke="#729fcf" stroke-width="3"/>
</svg>
)svg";
}
